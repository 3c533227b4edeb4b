#include "shell/program.h"

#include "countdown/countdown_window.h"
#include "engine/display_text.h"
#include "settings/settings_window.h"
#include "shell/window_layout.h"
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

const WindowLayout& LayoutOf(Window window)
{
    return window == Window::SettingsWindow ? SettingsWindowLayout : CountdownWindowLayout;
}
