#pragma once
// A timer control: events on a fixed grid of due times (GridEvents) on a suspend-aware clock, woken by
// a one-shot window timer (SetTimer) at each due time. Window timers also fire inside modal loops
// (a dialog, a window being dragged), so the countdown goes on meanwhile; the wake-up is late by up to
// the system's timer granularity, and the grid keeps that lateness from adding up.

#include "timing/grid_events.h"

#include <algorithm>

#include <windows.h>

class GridTimer {
public:
    GridTimer(HWND window, const MonotonicClock& clock = SuspendAwareClock());
    ~GridTimer();
    GridTimer(const GridTimer&) = delete;
    GridTimer& operator=(const GridTimer&) = delete;

    GridEvents& events() { return m_events; }
    const GridEvents& events() const { return m_events; }
    // The WM_TIMER identifier of its wake-up on its window.
    UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }

    // Starting a running timer restarts its grid from now; 0 stops it.
    void start(std::chrono::milliseconds period);
    void stop();

    // What the wake-up does: delivers what is owed and waits for the next due time.
    void deliverOwed();

private:
    void wakeAfter(std::optional<std::chrono::milliseconds> wait);

    HWND m_window;
    GridEvents m_events;
};
