#pragma once
// The start-up window: the length of the countdown, the texts around and after it, three options and
// the button that starts it. It is the only store of these settings; handlers read it when they need it.

#include "shell/window_layout.h"

extern const WindowLayout SettingsWindowLayout;

// Handler of a click on 按钮1: loads the counters from the number boxes, starts the tick and opens the
// countdown window.
void StartCountdown();
