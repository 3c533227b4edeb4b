#pragma once
// The system's font dialog as a test drives it: its controls by their identifiers in the dialog's
// template, and its colour list worked as a user works it.

#include <windows.h>

namespace font_dialog_controls {

inline constexpr int strikeOutOption = 0x410;
inline constexpr int underlineOption = 0x411;
inline constexpr int faceBox = 0x470;
inline constexpr int sizeBox = 0x472;
inline constexpr int colourBox = 0x473;

// Selects the colour in the dialog's list, telling the dialog as a click would; false when the list
// does not offer it.
inline bool ChooseColour(HWND dialog, COLORREF colour)
{
    const HWND colours = GetDlgItem(dialog, colourBox);
    const auto count = SendMessageW(colours, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<COLORREF>(SendMessageW(colours, CB_GETITEMDATA, i, 0)) == colour) {
            SendMessageW(colours, CB_SETCURSEL, i, 0);
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(colourBox, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(colours));
            return true;
        }
    return false;
}

} // namespace font_dialog_controls
