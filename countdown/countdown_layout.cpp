#include "countdown/countdown_window.h"

#include <array>

namespace {

using enum ControlKind;
using enum StartState;

constexpr LabelStyle displayStyle{"黑体", 19};

// One row per control, kept as the table it is.
// clang-format off
constexpr std::array controls{
    ControlSpec{"通用对话框1", FontDialog, {288, 40, 48, 48}, "", Shown, {}},
    // The display label: 黑体 at a character height of 19 pixels, normal weight, no italic, underline or
    // strike-through, black, centred and wrapping at its width.
    ControlSpec{"透明标签1", TransparentLabel, {8, 0, 368, 264}, "透明标签", Shown, {}, Event::Mouse, nullptr,
                ChooseDisplayFont, &displayStyle},
    ControlSpec{"时钟1", Timer, {160, 24, 40, 40}, "", Stopped, {}, Event::TimerFired, RefreshDisplay},
};

// clang-format on

} // namespace

// clang-format off
const WindowLayout CountdownWindowLayout{
    Window::CountdownWindow, "", {50, 50, 380, 365}, true, PrepareCountdownWindow, FitDisplayToWindow, controls,
};
// clang-format on
