#pragma once
// The font dialog control: the system's font chooser (ChooseFontW) with its effects, so that face,
// style, size, underline, strike-out and colour are chosen in one dialog, in the system's language.
// As a control of its window it keeps the results of the last confirmed dialog, which are also where
// the next one starts; its adapter (controls.h) reads them.

#include "shell/window_runtime.h"
#include "win32runtime/window_builder.h"

#include <functional>
#include <windows.h>

struct FontChoice : ControlState {
    LOGFONTW font{}; // at 96 DPI
    COLORREF colour = RGB(0, 0, 0);
    // The dialog while it is shown.
    HWND shown = nullptr;
    // Its window has closed; a dialog still open is cancelled.
    bool closed = false;
};

// Shows the dialog modal over its window and waits: DialogConfirmed when the user confirmed, the
// choice then kept; 0 when cancelled, or when the window closed meanwhile.
std::int32_t ShowFontDialog(FontChoice& choice, HWND window);

// For tests: called with the next dialog as soon as it is up, instead of waiting for the user.
void AnswerNextFontDialog(std::function<void(HWND dialog)> answer);
