#pragma once
// The line the countdown window shows: the text before, the hours with 时, the minutes with 分, the
// seconds with 秒 and the text after, joined with nothing between them. The caller hands in the two
// texts and the counters' decimal texts; where they come from (the boxes, the run time's IntegerToText)
// is the caller's business, so a line is composed with text memory alone. The latest line is kept in
// displayText, which readers borrow within one handler.

#include "program/seam/text_memory.h"

// Absent until the first line is composed.
extern Text displayText;

// The three counters as decimal texts; an absent one counts as empty.
struct CounterTexts {
    Text hours;
    Text minutes;
    Text seconds;
};

// The line in one new block of its exact length plus one; an absent text counts as empty. The texts
// given are neither changed nor released.
Text ComposeDisplayLine(const char* before, const CounterTexts& counters, const char* after);
