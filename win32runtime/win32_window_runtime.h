#pragma once
// The window and control run time on plain Win32, for Windows 7 SP1 and later.
//  [X] Windows and controls built from the layout tables, one adapter per control kind (controls.h)
//  [X] Events bound from the tables: clicks, timers, a press on a label, creation and size changes
//  [X] Rectangles in 96-DPI pixels, scaled by each window's DPI, following it between screens
//  [X] Timers on a fixed grid of a suspend-aware clock, also while a dialog is open (grid_timer.h)
//  [X] The system's font dialog with colour and effects, modal over the program's windows
//  [X] Texts as GB18030 through code page 54936, GBK (936) where the system lacks it (program_text.h)
//  [X] Keyboard: Tab through the controls in table order, input methods through the system's boxes
//  [ ] Screen readers hear the captions and the display line, not the names of the edit boxes
//  [ ] No state kept between runs; no command line
// Everything runs on the thread that created the run time.

#include "shell/window_layout.h"
#include "shell/window_runtime.h"
#include "win32runtime/window_builder.h"

#include <array>
#include <memory>

class Win32WindowRuntime : public WindowRuntime {
public:
    explicit Win32WindowRuntime(WindowLayouts layouts);
    ~Win32WindowRuntime() override;

    int exitCode() const { return m_exitCode; }
    // For tests: the system window of an open window or of one of its controls; null when there is none.
    HWND handle(Window window) const;
    HWND handle(ControlRef ref) const;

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
    char* AllocateMemory(std::size_t size) override { return HeapAllocate(size); }
    void ReleaseMemory(char* block) override { HeapRelease(block); }

protected:
    void closeWindow(Window window) override;
    void endMessageLoop() override;

private:
    BuiltWindow* built(Window window) const { return m_windows[IndexOf(window)].get(); }
    // The open window's control, or null: for a closed window, and (with a warning) for a name that its
    // layout lacks.
    BuiltControl* find(ControlRef ref) const;
    void tearDown(Window window);
    void runCleanup();

    WindowLayouts m_layouts;
    std::array<std::unique_ptr<BuiltWindow>, windowCount> m_windows;
    CleanupRoutine m_cleanup = nullptr;
    int m_exitCode = 0;
    bool m_loopRunning = false;
    bool m_loopEnded = false;
};
