#pragma once
// The program's variables as a new process has them, for a test that runs the program's handlers: set
// so as the test begins and again as it ends, so that no count or line of one test reaches the next.
// Declare it after the run time, so that the last line goes back to the run time's text memory before
// the run time goes.

#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"

struct ProgramGlobals {
    ProgramGlobals() { reset(); }
    ~ProgramGlobals() { reset(); }
    ProgramGlobals(const ProgramGlobals&) = delete;
    ProgramGlobals& operator=(const ProgramGlobals&) = delete;

    static void reset()
    {
        remainingHours = remainingMinutes = remainingSeconds = 0;
        displayText.reset();
    }
};
