#pragma once
// What the core keeps of an open window, for the core's own files: the toolkit's window, each row's
// control, and the scope that marks a handler running. How they are opened and taken down is
// window_life.cpp's.

#include "runtimes/core/runtime_core.h"

#include <memory>
#include <vector>

// One row's control: what the run time built for it, and where the core keeps the row's state itself
// (a timer, a label, the font dialog's choice), the core's own control, which takes its properties.
struct RuntimeCore::Slot {
    // Null for a timer, which is the core's alone.
    std::unique_ptr<CoreControl> built;
    // Declared after the built control, so destroyed before it: it points at it.
    std::unique_ptr<CoreControl> kept;

    CoreControl* dispatched() const { return kept ? kept.get() : built.get(); }
};

// An open window: the toolkit's window, and each row's control in table order.
struct RuntimeCore::Opened {
    std::unique_ptr<CoreWindow> window;
    // Declared after the window, so destroyed before it: the controls may point into its widgets.
    std::vector<Slot> controls;
    // Size changes reach the handler once the window is shown; one is owed when showing brought none.
    bool shown = false;
    bool resizedSinceShown = false;
};

// Marks a handler running: a window closed meanwhile is taken down only after the outermost one returns,
// so that nothing on the stack loses its object, and a label's new look is shown once then (core_label.h).
class RuntimeCore::HandlerScope {
public:
    explicit HandlerScope(RuntimeCore& core) : m_core(core)
    {
        ++m_core.m_runningHandlers;
        m_core.m_looks.hold();
    }
    ~HandlerScope()
    {
        // The looks first: a closed window's labels have already let go of theirs.
        m_core.m_looks.release();
        if (--m_core.m_runningHandlers == 0)
            m_core.m_retired.clear();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    RuntimeCore& m_core;
};
