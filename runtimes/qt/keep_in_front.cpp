#include "runtimes/qt/keep_in_front.h"

#include "runtimes/core/placement/window_stacking.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

KeepInFront::KeepInFront(QWidget& window, const Presentation& presentation)
    : QObject(&window), m_window(window), m_presentation(presentation)
{
    window.installEventFilter(this);
    follow();
}

bool KeepInFront::asksToStayAbove() const
{
    return m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool KeepInFront::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange)
        follow();
    return false;
}

void KeepInFront::follow()
{
    const bool maximised = m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const bool above = StaysInFront(m_presentation, maximised);
    if (asksToStayAbove() == above)
        return;
    // QWidget::setWindowFlags would build a shown window anew, hidden for a moment and shown again where
    // the window manager likes; the native window takes the change as it stands (on X11 as a change of
    // its _NET_WM_STATE), and the widget only keeps its record in step. A window not built yet takes
    // the record when it is.
    m_window.overrideWindowFlags(m_window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, above));
    if (QWindow* native = m_window.windowHandle())
        native->setFlags(native->flags().setFlag(Qt::WindowStaysOnTopHint, above));
}
