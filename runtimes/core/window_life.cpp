// The windows' life: opening a window from its table (its controls, its creation event, its show and
// first size), closing it, with the start-up window's rule, taking it down once no handler runs, the
// loop, and the events a run time reports. Lookup and properties are runtime_core.cpp's; the timers'
// delivery is timing/'s, the label's and the dialog's state core_label.cpp's and dialog_choice.cpp's.

#include "runtimes/core/core_label.h"
#include "runtimes/core/core_timer.h"
#include "runtimes/core/dialog_choice.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/core/window_slots.h"

#include <cstdio>

void RuntimeCore::LoadStartupWindow(Window window)
{
    m_startupWindow = window;
    OpenWindow(window);
}

void RuntimeCore::OpenWindow(Window window)
{
    // Also while its creation event runs: the window is in its slot before the handler is called.
    if (opened(window))
        return;
    const WindowLayout& layout = m_layouts[window];
    auto built = std::make_unique<Opened>();
    built->window = buildWindow(window, layout);
    built->controls.reserve(layout.controls.size());
    for (const ControlSpec& row : layout.controls) {
        Slot& slot = built->controls.emplace_back();
        if (row.kind == ControlKind::Timer) {
            auto timer = std::make_unique<CoreTimer>(m_timers, clock(),
                                                     [this, handler = row.onEvent] { deliver(handler); });
            timer->wakeBy(makeWakeUp(*built->window, [this, woken = timer.get()] {
                woken->woke();
                deliverOwedTimers();
            }));
            slot.kept = std::move(timer);
            continue;
        }
        slot.built = buildControl(window, *built->window, row);
        if (!slot.built) {
            // A run time without this kind: the row reads as nothing rather than taking the program down.
            std::fprintf(stderr, "countdown: no control of this kind for %.*s\n",
                         static_cast<int>(row.name.size()), row.name.data());
            slot.built = std::make_unique<CoreControl>();
        }
        if (row.kind == ControlKind::TransparentLabel)
            slot.kept = std::make_unique<CoreLabel>(*slot.built, row, m_looks);
        else if (row.kind == ControlKind::FontDialog)
            slot.kept = std::make_unique<DialogChoice>(*slot.built, row);
    }
    Opened* opening = built.get();
    m_windows[IndexOf(window)] = std::move(built);

    deliver(layout.onCreate);
    // The creation handler may have closed the window again.
    if (opened(window) != opening)
        return;
    opening->shown = true;
    opening->window->show();
    // Its first size comes after its creation, whether or not the toolkit reported one on showing it.
    if (opened(window) == opening && !opening->resizedSinceShown)
        windowResized(window);
}

void RuntimeCore::CloseWindow(Window window)
{
    close(window);
    // The start-up window holds everything the others need, so without it the program is over.
    if (window != m_startupWindow)
        return;
    for (Window other : allWindows)
        if (other != window)
            close(other);
    m_loopEnded = true;
    if (m_loopRunning)
        quitLoop();
}

void RuntimeCore::close(Window window)
{
    std::unique_ptr<Opened> closing = std::move(m_windows[IndexOf(window)]);
    if (!closing)
        return;
    // Everything chosen for this window goes with it; the next open builds it anew from its table.
    for (const Slot& control : closing->controls)
        control.dispatched()->close();
    closing->window->hide();
    retire(std::move(closing));
}

void RuntimeCore::retire(std::unique_ptr<Opened> window)
{
    if (m_runningHandlers > 0)
        m_retired.push_back(std::move(window));
}

void RuntimeCore::closeAllWindows()
{
    for (Window window : allWindows)
        close(window);
    m_retired.clear();
}

void RuntimeCore::RunMessageLoop()
{
    // The start-up window may have been closed before the loop began; then there is nothing to run.
    if (!m_loopEnded) {
        m_loopRunning = true;
        runLoop();
        m_loopRunning = false;
    }
    // No handler may run once the loop has ended.
    closeAllWindows();
}

// Events.

void RuntimeCore::deliver(EventHandler handler)
{
    if (!handler)
        return;
    HandlerScope running(*this);
    handler();
}

void RuntimeCore::deliverMouse(MouseHandler handler, std::int32_t x, std::int32_t y, std::int32_t modifiers)
{
    if (!handler)
        return;
    HandlerScope running(*this);
    handler(x, y, modifiers);
}

void RuntimeCore::deliverOwedTimers()
{
    HandlerScope running(*this);
    m_timers.deliverOwed(clock().now());
    for (Window window : allWindows) {
        const Opened* open = opened(window);
        if (!open)
            continue;
        const auto& rows = m_layouts[window].controls;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == ControlKind::Timer)
                static_cast<CoreTimer&>(*open->controls[i].kept).rearm();
    }
}

void RuntimeCore::windowResized(Window window)
{
    Opened* resized = opened(window);
    if (!resized || !resized->shown)
        return;
    resized->resizedSinceShown = true;
    deliver(m_layouts[window].onResize);
}

void RuntimeCore::closedByUser(Window window)
{
    HandlerScope running(*this);
    CloseWindow(window);
}
