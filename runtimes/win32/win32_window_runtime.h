#pragma once
// The window and control run time on plain Win32, for Windows 7 SP1 and later: the toolkit's part
// under the run-time core, which owns the life cycle, the lookup, the timers' grid and the conversions.
//  [X] Windows and controls built from the layout tables, one class per control kind (controls.h)
//  [X] Events bound from the tables: clicks, timers, a press on a label, creation and size changes
//  [X] Rectangles in 96-DPI pixels, scaled by each window's DPI, following it between screens
//  [X] Captions that fit their rectangles at any scale, in the same face a little smaller where needed
//  [X] Timers woken by window timers, also while a dialog is open (win32_timer_wake_up.h)
//  [X] The system's font dialog with colour and effects, modal over the program's windows; its DLL
//      (comdlg32) loads when it first opens
//  [X] The display kept awake while a window asks for it (SetThreadExecutionState), let go on closing
//  [X] Texts as GB18030 through code page 54936, GBK (936) where the system lacks it (program_text.h)
//  [X] Keyboard: Tab through the controls in table order, input methods through the system's boxes
//  [X] Device contexts and GDI objects held by scope and counted (scoped_gdi.h)
//  [X] Screen readers hear the captions, the display line and each box's name (accessible_name.h)
//  [ ] No state kept between runs; no command line
// Everything runs on the thread that created the run time.

#include "program/seam/window_layout.h"
#include "runtimes/core/runtime_core.h"

#include <windows.h>

class Win32WindowRuntime : public RuntimeCore {
public:
    explicit Win32WindowRuntime(WindowLayouts layouts);
    ~Win32WindowRuntime() override;

    // For tests: the system window of an open window or of one of its controls; null when there is none.
    HWND handle(Window window) const;
    HWND handle(ControlRef ref) const;

protected:
    std::unique_ptr<CoreWindow> buildWindow(Window window, const WindowLayout& layout) override;
    std::unique_ptr<CoreControl> buildControl(Window window, CoreWindow& built,
                                              const ControlSpec& row) override;
    std::unique_ptr<TimerWakeUp> makeWakeUp(CoreWindow& built, std::function<void()> woke) override;
    void runLoop() override;
    void quitLoop() override;
    std::optional<LabelLook> runFontDialog(Window window, CoreControl& dialog,
                                           const LabelLook& start) override;
};
