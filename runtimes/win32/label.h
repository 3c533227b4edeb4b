#pragma once
// A label on Win32, a window class of its own: the window's captions drawn in the window's font straight
// onto the window, a little smaller where one does not fit (caption_fit.h), and the display line in its
// own look, centred both ways, wrapped and drawn off screen so that a refresh never flickers. Its window
// text is its caption, which is what WM_GETTEXT and a screen reader read; a press on it goes to its row's
// handler. Its caption, look and size are the core's (CoreLabel); this only shows them.

#include "program/seam/window_layout.h"
#include "runtimes/win32/win32_control.h"

#include <memory>

std::unique_ptr<Win32Control> BuildLabel(Win32Window& window, const ControlSpec& row);
