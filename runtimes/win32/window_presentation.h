#pragma once
// What the run time does for a window shown to an audience, as its layout's Presentation asks: the
// title of a window without a caption, the screen it opens on, the display kept awake while it is open
// and the pointer hidden over it while it is maximised and the mouse is still. When its screen is
// unplugged, Windows itself moves the window to one that remains.

#include "program/seam/window_layout.h"

#include <windows.h>

// What a window holds while it is shown to an audience.
struct PresentationState {
    bool keepsAwake = false;
    bool hidesIdlePointer = false;
    bool pointerHidden = false;
    POINT lastPointer{-1, -1};
};

// Before the creation handler runs, so that a window maximised there is maximised on its own screen.
void PresentBeforeCreation(HWND window, const WindowLayout& layout, HWND startupWindow);
// Maximised before it is first shown: in front of an audience, on another screen than the start-up
// window's where there is one.
void PresentMaximised(HWND window, const WindowLayout& layout, HWND startupWindow);
// Once the window is shown.
void PresentWhenShown(HWND window, PresentationState& state, const WindowLayout& layout);
// The window is closing: whatever it held is let go. Ending twice lets go once.
void EndPresentation(HWND window, PresentationState& state);

// The window procedure's part: the idle pointer's timer and the pointer shape. True when handled.
bool PresentationMessage(HWND window, PresentationState& state, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result);
