#include "runtimes/qt/idle_pointer.h"

#include <QEvent>
#include <QWidget>

IdlePointer::IdlePointer(QWidget& window, std::chrono::milliseconds idleTime)
    : QObject(&window), m_window(window)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleTime);
    connect(&m_idle, &QTimer::timeout, this, &IdlePointer::hide);
    // Movement reaches whichever widget is under the pointer, so every one of them is watched.
    watch(&m_window);
    for (QWidget* child : m_window.findChildren<QWidget*>())
        watch(child);
    stir();
}

void IdlePointer::watch(QObject* object)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setMouseTracking(true);
    object->installEventFilter(this);
}

bool IdlePointer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Enter:
        stir();
        break;
    case QEvent::WindowStateChange:
        if (watched == &m_window)
            stir();
        break;
    default:
        break;
    }
    return false;
}

void IdlePointer::stir()
{
    show();
    if (m_window.isMaximized() || m_window.isFullScreen())
        m_idle.start();
    else
        m_idle.stop();
}

void IdlePointer::hide()
{
    if (m_hidden || !(m_window.isMaximized() || m_window.isFullScreen()))
        return;
    m_hidden = true;
    m_window.setCursor(Qt::BlankCursor);
}

void IdlePointer::show()
{
    if (!m_hidden)
        return;
    m_hidden = false;
    m_window.unsetCursor();
}
