#pragma once
// An in-memory run time for handler tests and benchmarks: windows built from the same layout tables, a
// property store, timer periods, scripted dialog results, a log of reads, and an account of text
// memory. A control name that the layout lacks fails the test that used it, and only that test.

#include "app/program_windows.h"
#include "shell/window_layout.h"
#include "shell/window_runtime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// UTF-8 source text to the program's GB18030 bytes.
std::string ProgramBytes(std::string_view utf8);
// The program's bytes back to UTF-8, for readable failure messages.
std::string Utf8Of(std::string_view gb);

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
    void type(Window window, std::string_view box, std::string_view utf8);
    void check(std::string_view checkBox, bool checked);
    void click(Window window, std::string_view button);
    // Fires the timer if its window is open and its period is not 0.
    void fireTimer(Window window, std::string_view timer);
    void resize(Window window, std::int32_t width, std::int32_t height);
    void pressOnLabel(Window window, std::string_view label);
    void closeByUser(Window window);

    FakeWindow& window(Window window) { return m_windows[static_cast<int>(window)]; }
    // For a closed window or an unknown name, a control of its own that nothing else sees.
    FakeControl& control(Window window, std::string_view name);
    std::string caption(Window window, std::string_view label) { return Utf8Of(control(window, label).text); }

    std::deque<DialogScript> dialogScripts;
    int dialogsShown = 0;
    // "选择框2.Checked" and the like, in the order read.
    std::vector<std::string> reads;

    // Memory account.
    std::size_t liveBlocks() const { return m_live.size(); }
    std::vector<std::size_t> allocationSizes;
    std::size_t releases = 0;

    CleanupRoutine cleanup = nullptr;
    int exitCode = -1;
    int messageLoops = 0;
    std::function<void()> duringMessageLoop;

    // WindowRuntime
    void LoadStartupWindow(Window window) override;
    void RunMessageLoop() override;
    void ExitProgram(int code) override;
    void RegisterCleanup(CleanupRoutine routine) override;
    std::int32_t ReadProperty(ControlRef control, Property property, FontField field) override;
    Text ReadTextProperty(ControlRef control, Property property, FontField field) override;
    void WriteProperty(ControlRef control, Property property, FontField field, std::int32_t value) override;
    void WriteProperty(ControlRef control, Property property, FontField field, const char* text) override;
    void OpenWindow(Window window) override;
    void CloseWindow(Window window) override;
    std::int32_t ShowDialog(ControlRef dialog) override;
    std::int32_t TextToInteger(const char* text) override;
    Text IntegerToText(std::int32_t value) override;
    char* AllocateMemory(std::size_t size) override;
    void ReleaseMemory(char* block) override;

private:
    FakeControl* find(ControlRef control);
    const ControlSpec* row(ControlRef control);
    void build(Window window);
    void raise(Window window, EventHandler WindowLayout::*handler);

    WindowLayouts m_layouts;
    FakeWindow m_windows[2];
    std::deque<FakeControl> m_detached;
    std::map<const char*, std::size_t> m_live;
    // What the last scripted dialog returned; its results until the next one.
    DialogScript m_lastDialog;
};
