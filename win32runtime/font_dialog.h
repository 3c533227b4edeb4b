#pragma once
// The font dialog control: the system's font chooser (ChooseFontW) with its effects, so that face,
// style, size, underline, strike-out and colour are chosen in one dialog, in the system's language.
// As a control of its window it keeps the results of the last confirmed dialog, which are also where
// the next one starts.

#include "win32runtime/controls.h"

#include <functional>
#include <windows.h>

class FontChoice : public Win32Control {
public:
    // It first offers the look of a styled label, as that label draws it, so that confirming it
    // unchanged changes nothing. The dialog itself is built only while it is shown.
    FontChoice(Win32Window& window, const ControlSpec& row);

    std::int32_t read(Property property, FontField field) const override;
    std::optional<std::string> readText(Property property, FontField field) const override;
    // A dialog still open is cancelled; its choice goes with the window.
    void close() override;

    // Shows the dialog modal over its window and waits: DialogConfirmed when the user confirmed, the
    // choice then kept; 0 when cancelled, or when the window closed meanwhile.
    std::int32_t show();

private:
    LOGFONTW m_font{}; // at 96 DPI
    COLORREF m_colour = RGB(0, 0, 0);
    // The dialog while it is shown.
    HWND m_shown = nullptr;
    bool m_closed = false;

    friend UINT_PTR CALLBACK FontDialogHook(HWND, UINT, WPARAM, LPARAM);
};

// For tests: called with the next dialog as soon as it is up, instead of waiting for the user.
void AnswerNextFontDialog(std::function<void(HWND dialog)> answer);
