#include "program/countdown_window/countdown_window.h"

#include <array>

namespace {

using enum ControlKind;
using enum StartState;

// 黑体 at a character height of 19 pixels, normal weight, no italic, underline or strike-through, black.
constexpr LabelStyle displayStyle{"黑体", 19};

// clang-format off
constexpr std::array controls{
    // The font dialog first offers the display label's own look.
    ControlSpec{.name = Countdown::通用对话框1.control, .kind = FontDialog, .rect = {288, 40, 48, 48}, .caption = "", .start = Shown,
                .style = &displayStyle},
    // The display label, centred and wrapping at its width.
    ControlSpec{.name = Countdown::透明标签1.control, .kind = TransparentLabel, .rect = {8, 0, 368, 264}, .caption = "透明标签", .start = Shown,
                .event = Event::Mouse, .onMouse = ChooseDisplayFont, .style = &displayStyle},
    // The refresh timer, started by the window's creation.
    ControlSpec{.name = Countdown::时钟1.control, .kind = Timer, .rect = {160, 24, 40, 40}, .caption = "", .start = Stopped,
                .event = Event::TimerFired, .onEvent = RefreshDisplay},
};
// clang-format on
static_assert(TableIsSound(controls));

} // namespace

const WindowLayout CountdownWindowLayout{
    .caption = "",
    .rect = {50, 50, 380, 365},
    .resizable = true,
    .onCreate = PrepareCountdownWindow,
    .onResize = FitDisplayToWindow,
    .controls = controls,
    // It is put in front of a room, often on a projector.
    .presentation = {.untitledTitle = "倒计时",
                     .opensOnStartupScreen = true,
                     .keepsDisplayAwakeBecause = "倒计时正在显示",
                     .hidesIdlePointer = true,
                     .staysInFrontOfLesson = true},
};
