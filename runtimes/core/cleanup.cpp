// The program's end: its exit code and its clean-up routine, run once, whether the program ends or
// the run time goes first. When the loop ends is window_life.cpp's.

#include "runtimes/core/runtime_core.h"

#include <utility>

void RuntimeCore::ExitProgram(int code)
{
    m_exitCode = code;
    runCleanup();
}

void RuntimeCore::RegisterCleanup(CleanupRoutine routine)
{
    m_cleanup = routine;
}

void RuntimeCore::runCleanup()
{
    if (CleanupRoutine routine = std::exchange(m_cleanup, nullptr))
        routine();
}
