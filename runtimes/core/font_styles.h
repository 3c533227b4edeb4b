#pragma once
// A font's styles as the program's properties carry them: the size as a character height in pixels and
// each style as 0 or 1. Every run time converts its toolkit's font to and from these, so the meaning of
// each FontField is said once, here.

#include "program/seam/window_runtime.h"

#include <cstdint>

struct FontStyles {
    std::int32_t size = 0;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t underline = 0;
    std::int32_t strikeOut = 0;

    friend bool operator==(const FontStyles&, const FontStyles&) = default;
};

// 0 for the face name (a text) and for no field.
std::int32_t FontFieldValue(const FontStyles& styles, FontField field);
// A size of 0 or less cannot be drawn, so the font keeps the size it has; a style is set by any value
// other than 0.
void SetFontField(FontStyles& styles, FontField field, std::int32_t value);
