#include "engine/countdown_clock.h"
#include "settings/settings_window.h"

#include <array>

namespace {

using enum ControlKind;
using enum StartState;

// Listed in keyboard-focus order: the options, the button, the number boxes, the text boxes.
// One row per control, kept as the table it is.
// clang-format off
constexpr std::array controls{
    ControlSpec{"选择框1", CheckBox, {24, 16, 88, 24}, "全屏倒计时", Unchecked, {}},
    ControlSpec{"选择框2", CheckBox, {24, 40, 152, 32}, "倒计时完毕是否关闭倒计时页面", Unchecked, {}},
    ControlSpec{"选择框3", CheckBox, {24, 70, 144, 24}, "倒计时完毕是否显示内容", Unchecked, {}},
    ControlSpec{"按钮1", Button, {189, 27, 72, 40}, "设置", Shown, {}, Event::Click, StartCountdown},
    // Its row is blank in the design we have; it stays an empty label until its text is known.
    ControlSpec{"透明标签8", TransparentLabel, {24, 96, 96, 20}, "", Shown, {}},
    ControlSpec{"透明标签5", TransparentLabel, {29, 117, 64, 38}, "为空则为 0", Shown, {}},
    ControlSpec{"编辑框_时", LineEdit, {31, 146, 40, 24}, "", Empty, "时"},
    ControlSpec{"透明标签2", TransparentLabel, {77, 141, 24, 32}, "时", Shown, {}},
    ControlSpec{"编辑框_分", LineEdit, {108, 146, 40, 24}, "", Empty, "分"},
    ControlSpec{"透明标签3", TransparentLabel, {157, 141, 24, 32}, "分", Shown, {}},
    ControlSpec{"编辑框_秒", LineEdit, {183, 146, 40, 24}, "", Empty, "秒"},
    ControlSpec{"透明标签4", TransparentLabel, {230, 140, 24, 32}, "秒", Shown, {}},
    ControlSpec{"透明标签6", TransparentLabel, {21, 181, 96, 32}, "倒计时前内容：", Shown, {}},
    ControlSpec{"编辑框_前", TextEdit, {29, 219, 224, 58}, "", Empty, "倒计时前内容"},
    ControlSpec{"透明标签7", TransparentLabel, {21, 285, 96, 32}, "倒计时后内容：", Shown, {}},
    ControlSpec{"编辑框_后", TextEdit, {29, 323, 224, 58}, "", Empty, "倒计时后内容"},
    ControlSpec{"透明标签1", TransparentLabel, {24, 387, 96, 32}, "倒计时完毕显示内容：", Shown, {}},
    ControlSpec{"编辑框_完", TextEdit, {32, 419, 224, 58}, "", Empty, "倒计时完毕显示内容"},
    // The tick timer: stopped until the first press of 按钮1, never stopped after it.
    ControlSpec{"时钟1", Timer, {}, "", Stopped, {}, Event::TimerFired, SettingsTimerFired},
};

// clang-format on

} // namespace

// clang-format off
const WindowLayout SettingsWindowLayout{
    Window::SettingsWindow, "倒计时设置", {50, 50, 271, 525}, false, nullptr, nullptr, controls,
};
// clang-format on
