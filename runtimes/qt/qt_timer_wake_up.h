#pragma once
// What wakes a timer of a window on Qt: a precise single-shot QTimer on the window, so that it lives as
// long as the widgets of a window closed by one of its own events. Once the wake-up is gone, a timeout
// already on its way finds nothing connected.

#include "runtimes/core/timing/timer_wake_up.h"

#include <QPointer>
#include <functional>

class QTimer;
class QWidget;

class QtTimerWakeUp : public TimerWakeUp {
public:
    QtTimerWakeUp(QWidget* window, std::function<void()> woke);
    ~QtTimerWakeUp() override;
    QtTimerWakeUp(const QtTimerWakeUp&) = delete;
    QtTimerWakeUp& operator=(const QtTimerWakeUp&) = delete;

    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override;

private:
    QPointer<QTimer> m_timer;
};
