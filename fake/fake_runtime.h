#pragma once
// An in-memory run time on the shared core, for handler tests and benchmarks.
//  [X] Windows built from the same layout tables, as a property store; events raised by the test
//  [X] The core's timers on the fake's own clock, which the test advances; or fired by the test
//  [X] Scripted font dialog results
//  [X] Texts decoded by the platform's converter, as the real run time decodes them
//  [X] An account of text memory (TextLedger) and a log of reads
//  [ ] No widgets, no pixels, no real time
// A control name that the layout lacks fails the test that used it, and only that test.

#include "app/program_windows.h"
#include "countdown/countdown_window.h"
#include "runtimecore/font_styles.h"
#include "runtimecore/runtime_core.h"
#include "settings/settings_window.h"
#include "shell/program_text.h"
#include "shell/window_layout.h"
#include "shell/window_runtime.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Text memory that keeps an account of every block: a block released twice, or one it never handed
// out, fails the test.
class TextLedger : public TextMemory {
public:
    ~TextLedger() override;
    char* AllocateMemory(std::size_t size) override;
    void ReleaseMemory(char* block) override;

    std::size_t liveBlocks() const { return m_live.size(); }
    std::vector<std::size_t> allocationSizes;
    std::size_t releases = 0;

private:
    std::map<const char*, std::size_t> m_live;
};

struct FakeFont {
    std::string faceName;
    std::int32_t size = 0;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t underline = 0;
    std::int32_t strikeOut = 0;

    FontStyles styles() const { return {size, bold, italic, underline, strikeOut}; }
    void setStyles(const FontStyles& styles)
    {
        size = styles.size;
        bold = styles.bold;
        italic = styles.italic;
        underline = styles.underline;
        strikeOut = styles.strikeOut;
    }
};

struct FakeControl {
    std::string text; // content or caption, in GB18030
    std::int32_t checked = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t textColour = 0;
    FakeFont font;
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

// What the user does in the font dialog; whileOpen runs before the dialog returns.
struct DialogScript {
    std::int32_t result = DialogConfirmed;
    std::int32_t colour = 0;
    FakeFont font;
    std::function<void()> whileOpen;
};

class FakeRuntime : public RuntimeCore {
public:
    // The maximised client size of the fake screen.
    static constexpr std::int32_t screenWidth = 1920;
    static constexpr std::int32_t screenHeight = 1040;

    explicit FakeRuntime(WindowLayouts layouts = ProgramWindows());
    ~FakeRuntime() override;

    // The user's side.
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
    // How much later than asked passTime() wakes each window's timers, as a busy toolkit may.
    std::array<std::chrono::milliseconds, windowCount> wakeUpLateness{};
    std::chrono::nanoseconds now() const { return m_clock.at; }
    void resize(Window window, std::int32_t width, std::int32_t height);
    void pressOnLabel(ControlRef label);
    void closeByUser(Window window);

    FakeWindow& window(Window window) { return m_windows[IndexOf(window)]; }
    // For a closed window or an unknown name, a control of its own that nothing else sees.
    FakeControl& control(ControlRef ref);
    std::int32_t periodOf(ControlRef timer);
    std::string caption(ControlRef label) { return Utf8FromProgramText(control(label).text); }

    std::deque<DialogScript> dialogScripts;
    int dialogsShown = 0;
    // What the dialog reads now: what it first offers, or the last confirmed choice.
    const DialogScript& dialogResults() const { return m_lastDialog; }
    // "选择框2.Checked" and the like, in the order read.
    std::vector<std::string> reads;

    // The account of text memory.
    std::size_t liveBlocks() const { return memory.liveBlocks(); }
    TextLedger memory;

    int messageLoops = 0;
    // What the user does while the loop runs; the loop returns when it is done.
    std::function<void()> duringMessageLoop;

    // Reads are logged; the dialog's results stay readable after its window closed under it, the harder
    // case for the handler that reads them.
    std::int32_t ReadProperty(ControlRef control, Property property, FontField field) override;
    Text ReadTextProperty(ControlRef control, Property property, FontField field) override;
    char* AllocateMemory(std::size_t size) override { return memory.AllocateMemory(size); }
    void ReleaseMemory(char* block) override { memory.ReleaseMemory(block); }

protected:
    std::unique_ptr<CoreWindow> buildWindow(Window window, const WindowLayout& layout) override;
    std::unique_ptr<CoreControl> buildControl(Window window, CoreWindow& built,
                                              const ControlSpec& row) override;
    std::unique_ptr<TimerWakeUp> makeWakeUp(CoreWindow& built, std::function<void()> woke) override;
    void runLoop() override;
    void quitLoop() override {}
    std::int32_t showDialog(Window window, CoreControl& dialog) override;
    const MonotonicClock& clock() const override { return m_clock; }
    void unknownControl(ControlRef ref) const override;

private:
    class Clock : public MonotonicClock {
    public:
        std::chrono::nanoseconds now() const override { return at; }
        std::chrono::nanoseconds at{0};
    };
    class WakeUp;
    class BuiltWindow;
    class BuiltControl;

    std::array<FakeWindow, windowCount> m_windows;
    std::deque<FakeControl> m_detached;
    // The results of the last confirmed dialog, or what its row first offers.
    DialogScript m_lastDialog;
    Clock m_clock;
    std::vector<WakeUp*> m_wakeUps;
};
