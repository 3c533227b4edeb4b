#pragma once
// The font dialog control: the system's font chooser (ChooseFontW) with its effects, so that face,
// style, size, underline, strike-out and colour are chosen in one dialog, in the system's language.
// The choice it starts from and the one it keeps are the core's; the control holds only the dialog
// while it is shown.

#include "runtimes/win32/win32_control.h"

#include <functional>
#include <optional>
#include <windows.h>

class Win32FontDialog : public Win32Control {
public:
    Win32FontDialog(Win32Window& window, const ControlSpec& row) : Win32Control(window, row) {}

    // Shows the dialog modal over its window, offering this look first, and waits: the look the user
    // confirmed, or nothing.
    std::optional<LabelLook> show(const LabelLook& start);
    // A dialog still open is cancelled.
    void close() override;

private:
    // The dialog while it is shown.
    HWND m_shown = nullptr;
};

// For tests: called with the next dialog as soon as it is up, instead of waiting for the user.
void AnswerNextFontDialog(std::function<void(HWND dialog)> answer);
