#pragma once
// An in-memory run time on the shared core, for handler tests and benchmarks.
//  [X] Windows built from the same layout tables, as a property store; events raised by the test
//  [X] The core's timers on the fake's own clock, which the test advances; or fired by the test
//  [X] Scripted font dialog answers, cancelled when their window closes as a real dialog is
//  [X] Texts decoded by the platform's converter, as the real run time decodes them
//  [X] An account of text memory (TextLedger) and a log of reads
//  [ ] No widgets, no pixels, no real time
// A misuse (a control name that the layout lacks, a property its kind does not have) fails the test
// that made it, and only that test, through the report the tests install (fake_misuse.h). Like every
// run time, it knows the program only through the seam: the windows it runs are the tables it is given.
//
// By job: the run time's overrides with the stores of windows and controls and the dialog's script
// (fake_runtime.cpp); what the user and the clock do (fake_user.cpp); the timers' wake-up
// (fake_timer_wake_up.cpp); the text ledger (fake_text_ledger.cpp).

#include "program/seam/program_text.h"
#include "program/seam/window_layout.h"
#include "program/seam/window_runtime.h"
#include "runtimes/core/label_look.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/fake/fake_text_ledger.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One control as the fake shows it: what the core passed on to it, and what the user typed or checked.
struct FakeControl {
    std::string text; // content or caption, in GB18030
    std::int32_t checked = 0;
    // A label's size and look as last shown.
    std::int32_t width = 0;
    std::int32_t height = 0;
    LabelLook look;
    // How often a look was passed on: each one lays the line out again.
    int looksShown = 0;
};

struct FakeWindow {
    bool open = false;
    // Over the run time's whole life: a window opened again is built again.
    int timesCreated = 0;
    // The toolkit's windows of this id that exist now; a closed one goes once no handler is running.
    int liveBuilds = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t state = NormalState;
    std::map<std::string, FakeControl, std::less<>> controls;
};

// What the user does in the font dialog: picks over what it offers (unset, confirms the offer as it
// is); whileOpen runs before the dialog returns.
struct DialogScript {
    std::int32_t result = DialogConfirmed;
    std::function<void(LabelLook&)> pick;
    std::function<void()> whileOpen;
};

class FakeTimerWakeUp;

class FakeRuntime : public RuntimeCore {
public:
    // The maximised client size of the fake screen.
    static constexpr std::int32_t screenWidth = 1920;
    static constexpr std::int32_t screenHeight = 1040;

    explicit FakeRuntime(WindowLayouts layouts);
    ~FakeRuntime() override;

    // The user's and the clock's side (fake_user.cpp).
    void type(ControlRef box, std::string_view utf8);
    void check(ControlRef checkBox, bool checked);
    void click(ControlRef button);
    // Fires the timer if its window is open and its period is not 0.
    void fireTimer(ControlRef timer);
    // Lets time pass on the fake's own clock: each running timer of an open window fires at each of its
    // due times, in order, a period apart from the last write of its period.
    void passTime(std::chrono::milliseconds time);
    // Wakes the window's timer with the fake's clock at `at`, whatever wait its wake-up last asked for:
    // a toolkit that wakes timers late, early or out of order. The clock never goes back.
    void wakeTimerAt(Window window, std::chrono::nanoseconds at);
    // When the window's timer last asked to be woken, on the fake's clock; nothing when it asked for no
    // wake-up or its wake-up came since.
    std::optional<std::chrono::nanoseconds> wakeUpDue(Window window) const;
    // How much later than asked passTime() wakes each window's timers, as a busy toolkit may.
    std::array<std::chrono::milliseconds, windowCount> wakeUpLateness{};
    std::chrono::nanoseconds now() const { return m_clock.at; }
    void resize(Window window, std::int32_t width, std::int32_t height);
    // A press of the primary mouse button reaches the label's handler; of any other button, nothing.
    void pressOnLabel(ControlRef label, std::int32_t heldKeys = 0, bool primaryButton = true);
    void closeByUser(Window window);

    FakeWindow& window(Window window) { return m_windows[IndexOf(window)]; }
    // For a closed window or an unknown name, a control of its own that nothing else sees.
    FakeControl& control(ControlRef ref);
    std::int32_t periodOf(ControlRef timer);
    std::string caption(ControlRef label) { return Utf8FromProgramText(control(label).text); }

    std::deque<DialogScript> dialogScripts;
    int dialogsShown = 0;
    // What each dialog offered first, in order.
    std::vector<LabelLook> dialogOffers;
    // "选择框2.Checked" and the like, in the order the boxes were read.
    std::vector<std::string> reads;

    // The account of text memory.
    std::size_t liveBlocks() const { return memory.liveBlocks(); }
    TextLedger memory;

    int messageLoops = 0;
    // What the user does while the loop runs; the loop returns when it is done.
    std::function<void()> duringMessageLoop;

    char* AllocateMemory(std::size_t size) override { return memory.AllocateMemory(size); }
    void ReleaseMemory(char* block) override { memory.ReleaseMemory(block); }

protected:
    std::unique_ptr<CoreWindow> buildWindow(Window window, const WindowLayout& layout) override;
    std::unique_ptr<CoreControl> buildControl(Window window, CoreWindow& built,
                                              const ControlSpec& row) override;
    std::unique_ptr<TimerWakeUp> makeWakeUp(CoreWindow& built, std::function<void()> woke) override;
    void runLoop() override;
    void quitLoop() override {}
    std::optional<LabelLook> runFontDialog(Window window, CoreControl& dialog,
                                           const LabelLook& start) override;
    const MonotonicClock& clock() const override { return m_clock; }
    void unknownControl(ControlRef ref) const override;

private:
    friend class FakeTimerWakeUp;
    class Clock : public MonotonicClock {
    public:
        std::chrono::nanoseconds now() const override { return at; }
        std::chrono::nanoseconds at{0};
    };
    class BuiltWindow;
    class BuiltControl;

    std::array<FakeWindow, windowCount> m_windows;
    std::deque<FakeControl> m_detached;
    Clock m_clock;
    std::vector<FakeTimerWakeUp*> m_wakeUps;
};
