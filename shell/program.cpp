#include "shell/program.h"

#include "engine/display_text.h"
#include "shell/window_runtime.h"

void ProgramEntry()
{
    WindowRuntime& runtime = Runtime();
    InitGlobals();
    runtime.RegisterCleanup(ReleaseGlobals);
    runtime.LoadStartupWindow(Window::SettingsWindow);
    runtime.RunMessageLoop();
    runtime.ExitProgram(0);
}

void InitGlobals() {}

void ReleaseGlobals()
{
    displayText.reset();
}
