#pragma once
// What the run time does for a window shown to an audience, as its layout's Presentation asks: the
// title of a window without a caption, the screen it opens on, the display kept awake while it is open
// and the pointer hidden over it while it is maximised and the mouse is still. When its screen is
// unplugged, Windows itself moves the window to one that remains.

#include "shell/window_layout.h"

#include <windows.h>

struct BuiltWindow;

// Before the creation handler runs, so that a window maximised there is maximised on its own screen.
void PresentBeforeCreation(BuiltWindow& window, const WindowLayout& layout, HWND startupWindow);
// Once the window is shown.
void PresentWhenShown(BuiltWindow& window, const WindowLayout& layout);
// The window is closing: whatever it held is let go.
void EndPresentation(BuiltWindow& window);

// The window procedure's part: the idle pointer's timer and the pointer shape. True when handled.
bool PresentationMessage(BuiltWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
