#pragma once
// What every run time shares, written once above the toolkits: the open and close life cycle with its
// re-entrancy, the start-up window's rule, the message loop's state, the clean-up and the exit code,
// control lookup that fails loudly on an unknown name, the window's own properties, the event order,
// the timers' grids and their delivery in due order, the dispatch of each property to its control's
// kind, and the number and text conversions. A run time supplies only its toolkit's work.
//
// A new run time derives from RuntimeCore and provides:
//  [ ] buildWindow   a hidden top-level window at the layout's stored place and client size, titled by
//                    its caption; what a Presentation asks before the creation handler (startupWindow()
//                    is there to open beside)
//  [ ] buildControl  one control of the row's kind at its rectangle, in its start state, chained for the
//                    keyboard after the one built before it; its event goes to deliver() or
//                    deliverMouse(); called in table order, for every kind but Timer; null for a kind
//                    it lacks, which the core reports and reads as nothing
//  [ ] CoreWindow    show, hide, client size, window state; its destructor takes the window down and
//                    must not run the handler that is calling into it (a deferred deletion is fine)
//  [ ] makeWakeUp    a one-shot wake-up for a timer of this window, calling the given routine from the
//                    loop; it must stay safe to call after the timer's window was closed
//  [ ] runLoop       runs the toolkit's loop until quitLoop(); quitLoop may be called from a handler
//  [ ] runFontDialog the font dialog of this control, modal, offering the look it is given first, and
//                    the look the user confirmed, or nothing; the control's close() cancels a dialog
//                    open when its window closes (the core then drops whatever it returns)
//  [ ] labels        showCaption, applyLook and resize on a label's control (core_control.h)
//  [ ] report        windowResized(window) on every size change and closedByUser(window) when the
//                    user closes it by its frame
//  [ ] program_text.cpp: DecodeProgramText, ProgramTextFromUtf8, Utf8FromProgramText with the
//                    platform's converter (program/seam/program_text.h); the core's number reading uses it
// Everything runs on the one user-interface thread.

#include "program/seam/window_layout.h"
#include "program/seam/window_runtime.h"
#include "runtimes/core/core_control.h"
#include "runtimes/core/core_label.h"
#include "runtimes/core/timing/clock.h"
#include "runtimes/core/timing/grid_events.h"
#include "runtimes/core/timing/timer_queue.h"
#include "runtimes/core/timing/timer_wake_up.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RuntimeCore : public WindowRuntime {
public:
    explicit RuntimeCore(WindowLayouts layouts);
    ~RuntimeCore() override;

    // What the program passed to ExitProgram, 0 until it did; nothing before it did.
    int exitCode() const { return m_exitCode.value_or(0); }
    std::optional<int> exitedWith() const { return m_exitCode; }
    bool cleanupRegistered() const { return m_cleanup != nullptr; }
    // The start-up window has closed, which ends the loop or leaves none to run.
    bool loopEnded() const { return m_loopEnded; }
    const WindowLayouts& layouts() const { return m_layouts; }

    // WindowRuntime
    void LoadStartupWindow(Window window) final;
    void CloseWindow(Window window) final;
    void RunMessageLoop() final;
    void ExitProgram(int code) final;
    void RegisterCleanup(CleanupRoutine routine) final;
    std::int32_t ReadProperty(ControlRef control, Property property, FontField field) override;
    Text ReadTextProperty(ControlRef control, Property property, FontField field) override;
    void WriteProperty(ControlRef control, Property property, FontField field, std::int32_t value) override;
    void WriteProperty(ControlRef control, Property property, FontField field, const char* text) override;
    void OpenWindow(Window window) final;
    std::int32_t ShowDialog(ControlRef dialog) final;
    std::int32_t TextToInteger(const char* text) final;
    Text IntegerToText(std::int32_t value) final;
    char* AllocateMemory(std::size_t size) override { return HeapAllocate(size); }
    void ReleaseMemory(char* block) override { HeapRelease(block); }

    // What the toolkit reports: a control's event, which runs its handler...
    void deliver(EventHandler handler);
    void deliverMouse(MouseHandler handler, std::int32_t x, std::int32_t y, std::int32_t modifiers);
    // ...a window's size change, which reaches its handler once the window is shown, never before its
    // creation event...
    void windowResized(Window window);
    // ...and the user closing a window by its frame.
    void closedByUser(Window window);

    // The open window and its built controls; null when the window is not open.
    CoreWindow* builtWindow(Window window) const;
    // The control the run time built for the row; null for a closed window, a timer (the core's own) or
    // (reported) an unknown name.
    CoreControl* builtControl(ControlRef ref) const;
    // The same as the run time's own classes: with the overloads below for what the core hands the
    // run time's own work, the one way a run time reaches what it built.
    template <class Built> Built* builtWindowAs(Window window) const
    {
        return static_cast<Built*>(builtWindow(window));
    }
    template <class Built> Built* builtControlAs(ControlRef ref) const
    {
        return static_cast<Built*>(builtControl(ref));
    }
    // A timer's grid of due times, for tests and measurements; null unless it is an open window's timer.
    GridEvents* timerEvents(ControlRef timer) const;

protected:
    // The toolkit's work (the checklist above).
    virtual std::unique_ptr<CoreWindow> buildWindow(Window window, const WindowLayout& layout) = 0;
    virtual std::unique_ptr<CoreControl> buildControl(Window window, CoreWindow& built,
                                                      const ControlSpec& row) = 0;
    virtual std::unique_ptr<TimerWakeUp> makeWakeUp(CoreWindow& built, std::function<void()> woke) = 0;
    virtual void runLoop() = 0;
    virtual void quitLoop() = 0;
    virtual std::optional<LabelLook> runFontDialog(Window window, CoreControl& dialog,
                                                   const LabelLook& start) = 0;
    // What the run time built, as the core hands it to the work above (a window whose controls are
    // being built is not open yet, so it is not found by its name).
    template <class Built> static Built& builtWindowAs(CoreWindow& built)
    {
        return static_cast<Built&>(built);
    }
    template <class Built> static Built& builtControlAs(CoreControl& built)
    {
        return static_cast<Built&>(built);
    }

    // The clock the timers' grid reads; the suspend-aware system clock unless a run time has its own.
    virtual const MonotonicClock& clock() const { return SuspendAwareClock(); }
    // A name that the window's layout lacks is a programming error; this says so, once per use.
    virtual void unknownControl(ControlRef ref) const;

    std::optional<Window> startupWindow() const { return m_startupWindow; }
    // Takes every window down now; for a run time's destructor, before its toolkit goes.
    void closeAllWindows();
    // Runs the program's clean-up now, once; for a run time whose text memory goes before the core
    // does, so that the clean-up gives its texts back while that memory is still there.
    void runCleanup();
    // The layout row of a control, reported when unknown.
    const ControlSpec* row(ControlRef ref) const;

private:
    // What the core keeps of an open window (window_slots.h).
    struct Opened;
    struct Slot;
    class HandlerScope;

    Opened* opened(Window window) const { return m_windows[IndexOf(window)].get(); }
    // The open window's control of any kind, timers included; null for a closed window or (reported) an
    // unknown name.
    CoreControl* control(ControlRef ref) const;
    CoreControl* controlOf(Window window, const ControlSpec& row) const;
    Slot* slotOf(Window window, const ControlSpec& row) const;
    void close(Window window);
    // Whichever timer's wake-up came: every event that any open window's timer owes, in due order.
    void deliverOwedTimers();
    void retire(std::unique_ptr<Opened> window);

    WindowLayouts m_layouts;
    // Declared before the windows, so that it outlives their timers.
    TimerQueue m_timers;
    // Labels' looks written while a handler runs, shown once it has returned; declared before the
    // windows, whose labels it points at until they go.
    LookUpdates m_looks;
    std::array<std::unique_ptr<Opened>, windowCount> m_windows;
    // Closed while a handler ran: taken down once the outermost handler has returned.
    std::vector<std::unique_ptr<Opened>> m_retired;
    int m_runningHandlers = 0;
    std::optional<Window> m_startupWindow;
    CleanupRoutine m_cleanup = nullptr;
    std::optional<int> m_exitCode;
    bool m_loopRunning = false;
    bool m_loopEnded = false;
};
