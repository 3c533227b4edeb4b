#pragma once
// A timer control: events on a fixed grid of due times (GridEvents) on a suspend-aware clock, woken
// by a precise single-shot QTimer at each due time.

#include "timing/grid_events.h"

#include <QObject>
#include <QTimer>

class GridTimer : public QObject {
    Q_OBJECT

public:
    explicit GridTimer(QObject* parent, const MonotonicClock& clock = SuspendAwareClock());

    GridEvents& events() { return m_events; }
    const GridEvents& events() const { return m_events; }

    // Starting a running timer restarts its grid from now; 0 stops it.
    void start(std::chrono::milliseconds period);
    void stop();
    bool isActive() const { return m_events.running(); }

    // What the wake-up does: delivers what is owed and waits for the next due time.
    void deliverOwed();

private:
    void wakeAfter(std::optional<std::chrono::milliseconds> wait);

    GridEvents m_events;
    QTimer m_wakeUp;
};
