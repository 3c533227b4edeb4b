#include "qtruntime/window_builder.h"

#include "qtruntime/controls.h"
#include "qtruntime/program_text.h"
#include "qtruntime/runtime_widgets.h"

BuiltWindow BuildWindow(const WindowLayout& layout)
{
    BuiltWindow built;
    auto* window = new RuntimeWindow;
    built.widget = window;
    // The system's UI face at the size the fixed layout was drawn for: full-width characters 12
    // pixels wide, so the long captions take the two lines their controls hold.
    QFont font = window->font();
    font.setPixelSize(12);
    window->setFont(font);
    // A frame without a title would show the executable's English name.
    window->setWindowTitle(
        FromSource(layout.caption.empty() ? layout.presentation.untitledTitle : layout.caption));
    window->setAccessibleName(FromSource(layout.caption));

    QWidget* previousInFocusChain = nullptr;
    for (const ControlSpec& row : layout.controls) {
        const ControlAdapter& adapter = AdapterOf(row.kind);
        QObject* control = adapter.build(window, row);
        control->setObjectName(FromSource(row.name));
        adapter.bind(control, row);
        built.controls.emplace(std::string(row.name), BuiltControl{row.kind, control});

        auto* widget = qobject_cast<QWidget*>(control);
        if (!widget)
            continue;
        widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousInFocusChain)
                QWidget::setTabOrder(previousInFocusChain, widget);
            previousInFocusChain = widget;
        }
    }

    // Sizes are client-area sizes in device-independent pixels.
    if (layout.resizable)
        window->resize(layout.rect.width, layout.rect.height);
    else
        window->setFixedSize(layout.rect.width, layout.rect.height);
    window->move(layout.rect.left, layout.rect.top);
    if (layout.onResize)
        window->resized = layout.onResize;
    return built;
}
