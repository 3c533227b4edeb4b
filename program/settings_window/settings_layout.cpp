#include "program/settings_window/settings_window.h"

#include <array>

namespace {

using enum ControlKind;
using enum StartState;

// Listed in keyboard-focus order: the options, the button, the number boxes, the text boxes.
// clang-format off
constexpr std::array controls{
    ControlSpec{.name = Settings::选择框1.control, .kind = CheckBox, .rect = {24, 16, 88, 24}, .caption = "全屏倒计时", .start = Unchecked},
    ControlSpec{.name = Settings::选择框2.control, .kind = CheckBox, .rect = {24, 40, 152, 32}, .caption = "倒计时完毕是否关闭倒计时页面", .start = Unchecked},
    ControlSpec{.name = Settings::选择框3.control, .kind = CheckBox, .rect = {24, 70, 144, 24}, .caption = "倒计时完毕是否显示内容", .start = Unchecked},
    ControlSpec{.name = Settings::按钮1.control, .kind = Button, .rect = {189, 27, 72, 40}, .caption = "设置", .start = Shown,
                .event = Event::Click, .onEvent = StartCountdown},
    // An empty label that keeps its place under 选择框3.
    ControlSpec{.name = Settings::透明标签8.control, .kind = TransparentLabel, .rect = {24, 96, 96, 20}, .caption = "", .start = Shown},
    ControlSpec{.name = Settings::透明标签5.control, .kind = TransparentLabel, .rect = {29, 117, 64, 38}, .caption = "为空则为 0", .start = Shown},
    ControlSpec{.name = Settings::编辑框_时.control, .kind = NumberBox, .rect = {31, 146, 40, 24}, .caption = "", .start = Empty, .accessibleName = "时"},
    ControlSpec{.name = Settings::透明标签2.control, .kind = TransparentLabel, .rect = {77, 141, 24, 32}, .caption = "时", .start = Shown},
    ControlSpec{.name = Settings::编辑框_分.control, .kind = NumberBox, .rect = {108, 146, 40, 24}, .caption = "", .start = Empty, .accessibleName = "分"},
    ControlSpec{.name = Settings::透明标签3.control, .kind = TransparentLabel, .rect = {157, 141, 24, 32}, .caption = "分", .start = Shown},
    ControlSpec{.name = Settings::编辑框_秒.control, .kind = NumberBox, .rect = {183, 146, 40, 24}, .caption = "", .start = Empty, .accessibleName = "秒"},
    ControlSpec{.name = Settings::透明标签4.control, .kind = TransparentLabel, .rect = {230, 140, 24, 32}, .caption = "秒", .start = Shown},
    ControlSpec{.name = Settings::透明标签6.control, .kind = TransparentLabel, .rect = {21, 181, 96, 32}, .caption = "倒计时前内容：", .start = Shown},
    ControlSpec{.name = Settings::编辑框_前.control, .kind = TextEdit, .rect = {29, 219, 224, 58}, .caption = "", .start = Empty, .accessibleName = "倒计时前内容"},
    ControlSpec{.name = Settings::透明标签7.control, .kind = TransparentLabel, .rect = {21, 285, 96, 32}, .caption = "倒计时后内容：", .start = Shown},
    ControlSpec{.name = Settings::编辑框_后.control, .kind = TextEdit, .rect = {29, 323, 224, 58}, .caption = "", .start = Empty, .accessibleName = "倒计时后内容"},
    ControlSpec{.name = Settings::透明标签1.control, .kind = TransparentLabel, .rect = {24, 387, 96, 32}, .caption = "倒计时完毕显示内容：", .start = Shown},
    ControlSpec{.name = Settings::编辑框_完.control, .kind = TextEdit, .rect = {32, 419, 224, 58}, .caption = "", .start = Empty, .accessibleName = "倒计时完毕显示内容"},
    // The tick timer: stopped until the first press of 按钮1, never stopped after it.
    ControlSpec{.name = Settings::时钟1.control, .kind = Timer, .rect = {}, .caption = "", .start = Stopped,
                .event = Event::TimerFired, .onEvent = SettingsTimerFired},
};
// clang-format on
static_assert(TableIsSound(controls));

} // namespace

const WindowLayout SettingsWindowLayout{
    .caption = "倒计时设置",
    .rect = {50, 50, 271, 525},
    .resizable = false,
    .onCreate = nullptr,
    .onResize = nullptr,
    .controls = controls,
};
