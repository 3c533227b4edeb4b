#pragma once
// How the display line draws its text, as the program's properties carry it: a face, its size and
// styles, and a colour. The core keeps one look for each styled label and one for the font dialog's
// choice, and answers every property read and write of them from it; a run time only applies a look to
// its widget and runs its dialog from one. What the dialog offers is said here once for every run time.

#include "program/seam/window_layout.h"
#include "program/seam/window_runtime.h"
#include "runtimes/core/font_styles.h"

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

// The sizes the font dialog lists: the usual ones, then large ones for a line read from the back of a
// room.
inline constexpr int listedFontSizes[] = {6,  7,  8,  9,  10, 11, 12,  14,  16,  18,  20,  22,  24, 26,
                                          28, 36, 48, 72, 80, 96, 120, 144, 180, 240, 300, 360, 480};
// The largest size that can be typed, in every run time: a line taller than most screens. In the
// look's unit, pixels at 96 DPI; a chooser that sizes in points offers 1500.
inline constexpr int largestFontSize = 2000;

// The faces that stand in for 黑体 where a system lacks it, best first, in UTF-8: the Hei faces of
// Windows, macOS and Linux, then a Song face as the last CJK one. Each run time asks its toolkit which
// of them exists and draws the face asked for, else the first of these that it has. One order serves
// every run time, so that on one machine they all draw the same face: under Wine the Windows program
// sees the Linux desktop's faces and draws Noto Sans CJK SC there, as Qt and the browser do, the face
// that the desktop itself draws Chinese in, before the older WenQuanYi faces.
inline constexpr std::string_view heiStandIns[] = {"黑体",
                                                   "SimHei",
                                                   "Microsoft YaHei",
                                                   "微软雅黑",
                                                   "PingFang SC",
                                                   "Hiragino Sans GB",
                                                   "Heiti SC",
                                                   "Noto Sans CJK SC",
                                                   "Source Han Sans SC",
                                                   "WenQuanYi Zen Hei",
                                                   "文泉驿正黑",
                                                   "WenQuanYi Micro Hei",
                                                   "文泉驿微米黑",
                                                   "Droid Sans Fallback",
                                                   "宋体",
                                                   "SimSun"};
