#pragma once
// What wakes a timer of a window on the fake: nothing but the fake's own clock. It notes when it is due,
// a little later than asked where the test makes the toolkit busy, and the clock's verbs wake it when
// that time comes (fake_user.cpp). The fake lists it while it exists, so a window closed by its own
// timer leaves no wake-up behind.

#include "program/seam/window_runtime.h"
#include "runtimes/core/timing/timer_wake_up.h"

#include <chrono>
#include <functional>
#include <optional>

class FakeRuntime;

class FakeTimerWakeUp : public TimerWakeUp {
public:
    FakeTimerWakeUp(FakeRuntime& fake, Window window, std::function<void()> woke);
    ~FakeTimerWakeUp() override;
    FakeTimerWakeUp(const FakeTimerWakeUp&) = delete;
    FakeTimerWakeUp& operator=(const FakeTimerWakeUp&) = delete;

    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override;

    const Window window;
    // On the fake's clock; nothing when no wake-up was asked for or it came since.
    std::optional<std::chrono::nanoseconds> due;
    std::function<void()> woke;

private:
    FakeRuntime& m_fake;
};
