#pragma once
// The window that shows the countdown line in one large label, refreshed once a second, with the
// completion options applied at zero and the label's font and colour chosen by a click on it.

#include "program/seam/window_layout.h"

#include <cstdint>

extern const WindowLayout CountdownWindowLayout;

// The window's controls, by the names its table gives them; the table, the handlers and the tests all
// name a control through these.
namespace Countdown {
inline constexpr ControlRef 通用对话框1{Window::CountdownWindow, "通用对话框1"}; // the font dialog
inline constexpr ControlRef 透明标签1{Window::CountdownWindow, "透明标签1"};     // the display label
inline constexpr ControlRef 时钟1{Window::CountdownWindow, "时钟1"};             // the refresh
inline constexpr ControlRef window{Window::CountdownWindow, ""};
} // namespace Countdown

// Creation: starts the refresh timer and, with the full-screen option, maximises the window.
void PrepareCountdownWindow();

// Every size change: the display label takes the window's width and height.
void FitDisplayToWindow();

// Refresh timer: shows the latest line, then at zero applies the close and completion-text options.
void RefreshDisplay();

// Mouse event on the display label: the font dialog, whose confirmed choice goes to the label.
void ChooseDisplayFont(std::int32_t x, std::int32_t y, std::int32_t modifiers);
