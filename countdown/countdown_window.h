#pragma once
// The window that shows the countdown line in one large label, refreshed once a second, with the
// completion options applied at zero and the label's font and colour chosen by a click on it.

#include "shell/window_layout.h"

#include <cstdint>

extern const WindowLayout CountdownWindowLayout;

// Creation: starts the refresh timer and, with the full-screen option, maximises the window.
void PrepareCountdownWindow();

// Every size change: the display label takes the window's width and height.
void FitDisplayToWindow();

// Refresh timer: shows the latest line, then at zero applies the close and completion-text options.
void RefreshDisplay();

// Mouse event on the display label: the font dialog, whose confirmed choice goes to the label.
void ChooseDisplayFont(std::int32_t x, std::int32_t y, std::int32_t modifiers);
