#pragma once
// The controls of a window on Win32, one class per kind: each builds its system window from its row,
// routes its own notifications (a click, a press, a typed character) to the core, reads and writes its
// properties, and places itself at its rectangle for the window's DPI. The core dispatches every
// property to the control's kind; a property that a kind does not have reads as 0 and ignores writes.
// The label is label.h's, the font dialog font_dialog.h's.

#include "program/seam/window_layout.h"
#include "runtimes/win32/win32_control.h"

#include <memory>

// The control of the row's kind, built on the window, in its start state, with its event bound. Called
// in table order, which is also the order the Tab key follows. Not for a timer, which the core keeps.
std::unique_ptr<Win32Control> BuildControl(Win32Window& window, const ControlSpec& row);
