#pragma once
// The start-up window: the length of the countdown, the texts around and after it, three options and
// the button that starts it. It is the only store of these settings; handlers read it when they need
// them.

#include "program/seam/window_layout.h"

extern const WindowLayout SettingsWindowLayout;

// The window's controls, by the names its table gives them; the table, the handlers and the tests all
// name a control through these.
namespace Settings {
inline constexpr ControlRef 选择框1{Window::SettingsWindow, "选择框1"}; // 全屏倒计时
inline constexpr ControlRef 选择框2{Window::SettingsWindow, "选择框2"}; // close the countdown window at zero
inline constexpr ControlRef 选择框3{Window::SettingsWindow, "选择框3"}; // show 编辑框_完 at zero
inline constexpr ControlRef 按钮1{Window::SettingsWindow, "按钮1"};     // 设置
inline constexpr ControlRef 编辑框_时{Window::SettingsWindow, "编辑框_时"};
inline constexpr ControlRef 编辑框_分{Window::SettingsWindow, "编辑框_分"};
inline constexpr ControlRef 编辑框_秒{Window::SettingsWindow, "编辑框_秒"};
inline constexpr ControlRef 编辑框_前{Window::SettingsWindow, "编辑框_前"};
inline constexpr ControlRef 编辑框_后{Window::SettingsWindow, "编辑框_后"};
inline constexpr ControlRef 编辑框_完{Window::SettingsWindow, "编辑框_完"};
inline constexpr ControlRef 时钟1{Window::SettingsWindow, "时钟1"}; // the tick
// The labels beside and above the boxes.
inline constexpr ControlRef 透明标签1{Window::SettingsWindow, "透明标签1"};
inline constexpr ControlRef 透明标签2{Window::SettingsWindow, "透明标签2"};
inline constexpr ControlRef 透明标签3{Window::SettingsWindow, "透明标签3"};
inline constexpr ControlRef 透明标签4{Window::SettingsWindow, "透明标签4"};
inline constexpr ControlRef 透明标签5{Window::SettingsWindow, "透明标签5"};
inline constexpr ControlRef 透明标签6{Window::SettingsWindow, "透明标签6"};
inline constexpr ControlRef 透明标签7{Window::SettingsWindow, "透明标签7"};
inline constexpr ControlRef 透明标签8{Window::SettingsWindow, "透明标签8"};
} // namespace Settings

// Handler of a click on 按钮1: loads the counters from the number boxes, starts the tick and opens the
// countdown window.
void StartCountdown();

// Handler of the window's timer 时钟1: one tick.
void SettingsTimerFired();

// Lowers the counters by one second, then composes a new display line from them.
void CountdownTick();

// Composes the line from the counters and the texts of 编辑框_前 and 编辑框_后 as they read now, and
// puts it in displayText in place of the previous line.
void ComposeDisplayText();
