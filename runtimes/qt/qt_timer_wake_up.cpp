#include "runtimes/qt/qt_timer_wake_up.h"

#include <QTimer>
#include <QWidget>

QtTimerWakeUp::QtTimerWakeUp(QWidget* window, std::function<void()> woke) : m_timer(new QTimer(window))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(woke));
}

QtTimerWakeUp::~QtTimerWakeUp()
{
    if (m_timer) {
        m_timer->stop();
        QObject::disconnect(m_timer, &QTimer::timeout, nullptr, nullptr);
    }
}

void QtTimerWakeUp::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    if (wait)
        m_timer->start(*wait);
    else
        m_timer->stop();
}
