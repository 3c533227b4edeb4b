#include "program/program.h"

#include "program/engine/display_text.h"
#include "program/seam/window_runtime.h"

void ProgramEntry()
{
    StartProgram();
    RunProgram();
}

void StartProgram()
{
    InitGlobals();
    Runtime().RegisterCleanup(ReleaseGlobals);
    Runtime().LoadStartupWindow(Window::SettingsWindow);
}

void RunProgram()
{
    Runtime().RunMessageLoop();
    Runtime().ExitProgram(0);
}

void InitGlobals() {}

void ReleaseGlobals()
{
    displayText.reset();
}
