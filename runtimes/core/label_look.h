#pragma once
// How the display line draws its text, as the program's properties carry it: a face, its size and
// styles, and a colour. The core keeps one look for each styled label and one for the font dialog's
// choice, and answers every property read and write of them from it; a run time only applies a look to
// its widget and runs its dialog from one. What the dialog offers and the faces that stand in for 黑体
// are policies, said with the others in window_policies.h.

#include "program/seam/window_layout.h"
#include "program/seam/window_runtime.h"
#include "runtimes/core/font_styles.h"
#include "runtimes/core/window_policies.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LabelLook {
    // The face asked for, in the program's bytes (GB18030); the run time draws it, or a CJK face in its
    // stead where the system lacks it.
    std::string faceName;
    FontStyles styles;
    // 0xRRGGBB
    std::int32_t colour = 0;

    // The row's style: its face at its character height, normal weight, no styles, black.
    static LabelLook Of(const LabelStyle& style);

    friend bool operator==(const LabelLook&, const LabelLook&) = default;
};

// A look's Font fields (but the face, a text) and its TextColour, as the properties read them; 0 for
// any other property.
std::int32_t LookValue(const LabelLook& look, Property property, FontField field);
// Sets one of those; false when the property is not part of a look, which is then left as it was.
bool SetLookValue(LabelLook& look, Property property, FontField field, std::int32_t value);
