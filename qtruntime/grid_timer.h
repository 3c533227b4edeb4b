#pragma once
// A timer whose events keep to a fixed grid of due times (see TickGrid) on a suspend-aware clock.
// When the GUI thread or the machine was held up, the events owed meanwhile are delivered back to back
// as soon as it is free.

#include "qtruntime/tick_grid.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class GridTimer : public QObject {
    Q_OBJECT

public:
    using Now = std::function<std::chrono::nanoseconds()>;

    GridTimer(std::function<void()> fired, QObject* parent, Now now = {});

    // What each event runs.
    void setFired(std::function<void()> fired) { m_fired = std::move(fired); }

    // Starting a running timer restarts its grid from now.
    void start(std::chrono::milliseconds period);
    void stop();
    bool isActive() const { return m_grid.running(); }
    std::chrono::milliseconds period() const
    {
        return m_grid.running() ? m_grid.period() : std::chrono::milliseconds(0);
    }
    std::chrono::nanoseconds nextDue() const { return m_grid.nextDue(); }

    // Delivers what is owed now and waits for the next due time; the wake-up calls it.
    void deliverOwed();

    // Observes each delivery with its lateness against its due time; for measurements.
    std::function<void(std::chrono::nanoseconds lateness)> delivered;

private:
    void scheduleNext();

    std::function<void()> m_fired;
    Now m_now;
    TickGrid m_grid;
    QTimer m_wakeUp;
    // Changes at every start, so that a delivery loop notices a restart made by its own handler.
    unsigned m_generation = 0;
};
