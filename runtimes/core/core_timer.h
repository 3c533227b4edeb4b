#pragma once
// A timer control as the core keeps it: events on a fixed grid of due times of the run time's clock
// (grid_events.h), woken by the run time's wake-up (timer_wake_up.h) and delivered, with every other
// timer's, by the core's queue (timer_queue.h). The handler scope around a delivery is the core's.

#include "runtimes/core/core_control.h"
#include "runtimes/core/timing/clock.h"
#include "runtimes/core/timing/grid_events.h"
#include "runtimes/core/timing/timer_queue.h"
#include "runtimes/core/timing/timer_wake_up.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CoreTimer : public CoreControl {
public:
    // In the queue from now until it goes; `fired` runs each of its events.
    CoreTimer(TimerQueue& queue, const MonotonicClock& clock, std::function<void()> fired);
    ~CoreTimer() override;
    CoreTimer(const CoreTimer&) = delete;
    CoreTimer& operator=(const CoreTimer&) = delete;

    // What wakes it; given once, before the program can start it.
    void wakeBy(std::unique_ptr<TimerWakeUp> wakeUp) { m_wakeUp = std::move(wakeUp); }
    // Its wake-up came, and so is spent.
    void woke() { m_armedFor.reset(); }

    std::int32_t read(Property property, FontField) const override;
    void write(Property property, FontField, std::int32_t value) override;
    void close() override;

    GridEvents& events() { return m_events; }
    // After a delivery: a wake-up that came is spent, and one asked for an event that another timer's
    // wake-up has delivered since would come early.
    void rearm();

private:
    std::optional<std::chrono::nanoseconds> nextDue() const;
    void arm();

    TimerQueue& m_queue;
    GridEvents m_events;
    std::unique_ptr<TimerWakeUp> m_wakeUp;
    // The due time that the wake-up asked for last will come for; nothing once it came or was cancelled.
    std::optional<std::chrono::nanoseconds> m_armedFor;
};
