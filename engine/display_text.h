#pragma once
// The line the countdown window shows: the text before, the hours with 时, the minutes with 分, the
// seconds with 秒 and the text after, composed anew at every tick. Readers borrow displayText within
// one handler; only the composition replaces it.

#include "shell/window_runtime.h"

// Absent until the first tick.
extern Text displayText;

// Composes the line from the counters and the settings window's before and after texts, then replaces
// displayText with it.
void ComposeDisplayText();
