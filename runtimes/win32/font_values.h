#pragma once
// Fonts and colours as the program's properties carry them: a colour as 0xRRGGBB, a font's size as its
// character height in 96-DPI pixels, each style as 0 or 1, and a face that the system has: a face it
// lacks (黑体 on a system without SimHei) gives way to the first CJK sans face it has.

#include "runtimes/core/label_look.h"

#include <cstdint>
#include <string>
#include <windows.h>

// The face that text asked for in this face is drawn in.
std::wstring DrawnFace(const std::wstring& face);
void SetFaceName(LOGFONTW& font, const std::wstring& face);

// The font that draws a look, at 96 DPI: its face as drawn, at its character height.
LOGFONTW LogFontOf(const LabelLook& look);
// The look of a font and a colour that the user chose.
LabelLook LookOf(const LOGFONTW& font, COLORREF colour);
// A font at a DPI, ready to draw; the caller deletes it.
HFONT CreateFontAt(const LOGFONTW& font96, UINT dpi);

std::int32_t ColourValue(COLORREF colour);
COLORREF ColourFromValue(std::int32_t value);
