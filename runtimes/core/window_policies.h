#pragma once
// The run times' policies, said once for all of them: how long the pointer stays over a line shown to
// an audience before it hides, how far a caption that does not fit its rectangle may shrink, the sizes
// the font dialog lists and the largest that can be typed, and the faces that stand in for 黑体. Each
// run time that applies one applies it with its toolkit; a rule that differs by run time is a fault.

#include <chrono>
#include <string_view>

// Over a maximised countdown line the pointer hides after this long without movement, and shows again
// at the next movement.
inline constexpr std::chrono::milliseconds pointerIdleDelay{3000};

// A caption wrapped at its rectangle's width that needs more room than the rectangle has is drawn in the
// same face a little smaller, down to this part of the window's size; one that needs less is the
// layout's mistake, and then at least it is as legible as it can be. As a fraction, so that a run time
// counting whole pixels and one counting fractions agree at the limit: size * numerator / denominator.
// The Win32 run time (caption_fit.cpp) and the page (page_early.js) shrink captions so; Qt keeps the
// full size and sets the lines a little closer, a caption that its box cannot hold running on below it
// (runtimes/qt/runtime_widgets.h).
struct CaptionShrink {
    int numerator;
    int denominator;
};
inline constexpr CaptionShrink smallestCaption{2, 3};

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
