#pragma once
// The start-up window: the length of the countdown, the texts around and after it, three options and
// the button that starts it. It is the only store of these settings; handlers read it when they need
// them.

#include "shell/window_layout.h"

extern const WindowLayout SettingsWindowLayout;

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
