#pragma once
// A fake run time with the program's variables at their start values, given back when the test ends.

#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/program_windows.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/fake/fake_runtime.h"
#include "tests/fake_misuse.h"
#include "tests/program_globals.h"

#include <gtest/gtest.h>

class ProgramTest : public ::testing::Test {
protected:
    void setCounters(std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
    {
        remainingHours = hours;
        remainingMinutes = minutes;
        remainingSeconds = seconds;
    }
    std::string line() const
    {
        return displayText.isAbsent() ? std::string("<absent>") : Utf8FromProgramText(displayText.get());
    }

    FakeRuntime runtime{ProgramWindows()};
    ProgramGlobals globals;
};
