#pragma once
// What wakes a timer of a window on the page: a one-shot timeout of the page, posted to the queue like
// any event. Once the wake-up is gone, a timeout already posted finds nothing to run.

#include "runtimes/core/timing/timer_wake_up.h"

#include <functional>

class WebTimerWakeUp : public TimerWakeUp {
public:
    explicit WebTimerWakeUp(std::function<void()> woke);
    ~WebTimerWakeUp() override;
    WebTimerWakeUp(const WebTimerWakeUp&) = delete;
    WebTimerWakeUp& operator=(const WebTimerWakeUp&) = delete;

    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override;

private:
    int m_id;
};
