#include "qtruntime/window_builder.h"

#include "qtruntime/font_colour_dialog.h"
#include "qtruntime/font_values.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/runtime_widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QString fromSource(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Edit boxes are white with dark text under any desktop theme, light, dark or high contrast. The
// caret is drawn in the text colour. The selection keeps the theme's own pair of colours unless its
// background would vanish on white, as a high-contrast theme's white highlight would.
void makeWhite(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
    if (qGray(palette.color(QPalette::Highlight).rgb()) > 200) {
        palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        palette.setColor(QPalette::HighlightedText, Qt::white);
    }
    box->setPalette(palette);
}

QObject* buildCheckBox(QWidget* window, const ControlSpec& row)
{
    auto* checkBox = new WrappingCheckBox(fromSource(row.caption), window);
    checkBox->setChecked(row.start == StartState::Checked);
    return checkBox;
}

QObject* buildButton(QWidget* window, const ControlSpec& row)
{
    return new QPushButton(fromSource(row.caption), window);
}

QObject* buildLabel(QWidget* window, const ControlSpec& row)
{
    using Lines = PressableLabel::Lines;
    // A styled label shows the user's lines as they are; the window's own captions sit tight.
    auto* label = new PressableLabel(row.style ? Lines::AsTheFontSpacesThem : Lines::Tight, window);
    label->setWordWrap(true);
    label->setAutoFillBackground(false);
    label->setCaption(fromSource(row.caption));
    if (const LabelStyle* style = row.style) {
        label->setFont(StyledFont(*style));
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}

QObject* buildNumberBox(QWidget* window, const ControlSpec& row)
{
    auto* line = new QLineEdit(window);
    // One optional sign and digits, ASCII or full-width; white space around them is allowed.
    static const QRegularExpression number(QStringLiteral("\\s*[-+\uFF0B\uFF0D]?[0-9\uFF10-\uFF19]*\\s*"));
    line->setValidator(new QRegularExpressionValidator(number, line));
    line->setAccessibleName(fromSource(row.accessibleName));
    makeWhite(line);
    return line;
}

QObject* buildTextBox(QWidget* window, const ControlSpec& row)
{
    auto* box = new QPlainTextEdit(window);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setAccessibleName(fromSource(row.accessibleName));
    makeWhite(box);
    return box;
}

QObject* buildFontDialog(QWidget* window, const ControlSpec& row)
{
    // The dialog itself is built only while it is shown; this keeps its results. It first offers the
    // look of a styled label, so that confirming it unchanged changes nothing.
    return row.style ? new FontChoice(WithDrawnFace(StyledFont(*row.style)), Qt::black, window)
                     : new FontChoice(QFont(), Qt::black, window);
}

QObject* buildControl(QWidget* window, const ControlSpec& row)
{
    Q_ASSERT(CanStartAs(row.kind, row.start));
    switch (row.kind) {
    case ControlKind::CheckBox:
        return buildCheckBox(window, row);
    case ControlKind::Button:
        return buildButton(window, row);
    case ControlKind::TransparentLabel:
        return buildLabel(window, row);
    case ControlKind::LineEdit:
        return buildNumberBox(window, row);
    case ControlKind::TextEdit:
        return buildTextBox(window, row);
    case ControlKind::Timer:
        // Stopped, as every timer starts; a handler gives it its period.
        return new GridTimer({}, window);
    case ControlKind::FontDialog:
        return buildFontDialog(window, row);
    }
    return nullptr;
}

void bindEvent(QObject* control, const ControlSpec& row)
{
    if (!Raises(row.kind, row.event))
        qFatal("countdown: %.*s cannot raise the event its row binds", static_cast<int>(row.name.size()),
               row.name.data());
    switch (row.event) {
    case Event::None:
        break;
    case Event::Click:
        if (EventHandler clicked = row.onEvent)
            QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, control,
                             [clicked] { clicked(); });
        break;
    case Event::TimerFired:
        static_cast<GridTimer*>(control)->setFired(row.onEvent);
        break;
    case Event::Mouse:
        if (MouseHandler pressed = row.onMouse)
            static_cast<PressableLabel*>(control)->pressed = [pressed](int x, int y, int modifiers) {
                pressed(x, y, modifiers);
            };
        break;
    }
}

} // namespace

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
        fromSource(layout.caption.empty() ? layout.presentation.untitledTitle : layout.caption));
    window->setAccessibleName(fromSource(layout.caption));

    QWidget* previousInFocusChain = nullptr;
    for (const ControlSpec& row : layout.controls) {
        QObject* control = buildControl(window, row);
        control->setObjectName(fromSource(row.name));
        bindEvent(control, row);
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
