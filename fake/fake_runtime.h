#pragma once
// An in-memory run time for handler tests and benchmarks.
//  [X] Windows built from the same layout tables, as a property store; events raised by the test
//  [X] Timer periods, fired by the test (no clock)
//  [X] Scripted font dialog results
//  [X] Texts decoded by the platform's converter, as the real run time decodes them
//  [X] An account of text memory (TextLedger) and a log of reads
//  [ ] No widgets, no pixels, no real time
// A control name that the layout lacks fails the test that used it, and only that test.

#include "app/program_windows.h"
#include "countdown/countdown_window.h"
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
};

struct FakeControl {
    std::string text; // content or caption, in GB18030
    std::int32_t checked = 0;
    std::int32_t periodMs = 0;
    std::chrono::milliseconds dueAt{0}; // of a running timer, on the fake's own clock
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t textColour = 0;
    FakeFont font;
};

struct FakeWindow {
    bool open = false;
    int timesCreated = 0;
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

class FakeRuntime : public WindowRuntime {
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
    void resize(Window window, std::int32_t width, std::int32_t height);
    void pressOnLabel(ControlRef label);
    void closeByUser(Window window);

    FakeWindow& window(Window window) { return m_windows[IndexOf(window)]; }
    // For a closed window or an unknown name, a control of its own that nothing else sees.
    FakeControl& control(ControlRef ref);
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

    CleanupRoutine cleanup = nullptr;
    int exitCode = -1;
    int messageLoops = 0;
    // What the user does while the loop runs; the loop returns when it is done.
    std::function<void()> duringMessageLoop;
    // The program closed its start-up window, which ends the loop.
    bool loopEnded() const { return m_loopEnded; }

    // WindowRuntime
    void RunMessageLoop() override;
    void ExitProgram(int code) override;
    void RegisterCleanup(CleanupRoutine routine) override;
    std::int32_t ReadProperty(ControlRef control, Property property, FontField field) override;
    Text ReadTextProperty(ControlRef control, Property property, FontField field) override;
    void WriteProperty(ControlRef control, Property property, FontField field, std::int32_t value) override;
    void WriteProperty(ControlRef control, Property property, FontField field, const char* text) override;
    void OpenWindow(Window window) override;
    std::int32_t ShowDialog(ControlRef dialog) override;
    std::int32_t TextToInteger(const char* text) override;
    Text IntegerToText(std::int32_t value) override;
    char* AllocateMemory(std::size_t size) override { return memory.AllocateMemory(size); }
    void ReleaseMemory(char* block) override { memory.ReleaseMemory(block); }

protected:
    void closeWindow(Window window) override;
    void endMessageLoop() override { m_loopEnded = true; }

private:
    FakeControl* find(ControlRef control);
    const ControlSpec* row(ControlRef control);
    void build(Window window);
    void raise(Window window, EventHandler WindowLayout::*handler);

    WindowLayouts m_layouts;
    std::array<FakeWindow, windowCount> m_windows;
    std::deque<FakeControl> m_detached;
    bool m_loopEnded = false;
    // The results of the last confirmed dialog, or what its row first offers.
    DialogScript m_lastDialog;
    std::chrono::milliseconds m_now{0};
};
