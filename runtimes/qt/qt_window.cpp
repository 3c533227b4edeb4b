#include "runtimes/qt/qt_window.h"

#include "runtimes/qt/program_text.h"
#include "runtimes/qt/runtime_widgets.h"
#include "runtimes/qt/window_presentation.h"

std::unique_ptr<QtWindow> BuildWindow(const WindowLayout& layout, QWidget* startupWindow)
{
    auto* window = new RuntimeWindow;
    // The system's UI face at the size the fixed layout was drawn for: full-width characters 12
    // pixels wide, so the long captions take the two lines their controls hold.
    QFont font = window->font();
    font.setPixelSize(12);
    window->setFont(font);
    // A frame without a title would show the executable's English name.
    window->setWindowTitle(
        FromSource(layout.caption.empty() ? layout.presentation.untitledTitle : layout.caption));
    window->setAccessibleName(FromSource(layout.caption));

    // Sizes are client-area sizes in device-independent pixels.
    if (layout.resizable)
        window->resize(layout.rect.width, layout.rect.height);
    else
        window->setFixedSize(layout.rect.width, layout.rect.height);
    window->move(layout.rect.left, layout.rect.top);
    return std::make_unique<QtWindow>(layout, window, startupWindow);
}

QtWindow::~QtWindow()
{
    if (m_widget)
        m_widget->deleteWhenDown();
}

void QtWindow::place(QObject* control, const ControlSpec& row)
{
    control->setObjectName(FromSource(row.name));
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return;
    widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    if (widget->focusPolicy() != Qt::NoFocus) {
        if (m_lastInFocusChain)
            QWidget::setTabOrder(m_lastInFocusChain, widget);
        m_lastInFocusChain = widget;
    }
}

void QtWindow::show()
{
    PresentBeforeShown(*m_widget, m_layout);
    m_widget->show();
    PresentWhenShown(*m_widget, m_layout);
}

void QtWindow::hide()
{
    if (m_widget)
        m_widget->takeDown();
}

ClientSize QtWindow::clientSize() const
{
    return {m_widget->width(), m_widget->height()};
}

std::int32_t QtWindow::state() const
{
    // Full screen stands for maximised where only full screen takes the audience's output.
    const bool maximised = m_widget->isMaximized() || m_widget->isFullScreen();
    return maximised ? MaximisedState : m_widget->isMinimized() ? MinimisedState : NormalState;
}

void QtWindow::setState(std::int32_t value)
{
    const Qt::WindowState maximised = value == MaximisedState && !m_widget->isVisible()
                                          ? PresentMaximised(*m_widget, m_layout, m_startupWindow)
                                          : Qt::WindowMaximized;
    const Qt::WindowStates kept =
        m_widget->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    m_widget->setWindowState(value == MaximisedState   ? kept | maximised
                             : value == MinimisedState ? kept | Qt::WindowMinimized
                                                       : kept);
}
