#include "shell/window_runtime.h"

#include <cstdio>
#include <cstdlib>

namespace {
WindowRuntime* installedRuntime = nullptr;
}

WindowRuntime& Runtime()
{
    if (!installedRuntime) {
        std::fputs("countdown: no window run time installed\n", stderr);
        std::abort();
    }
    return *installedRuntime;
}

void InstallRuntime(WindowRuntime* runtime)
{
    installedRuntime = runtime;
    InstallMemory(runtime);
}

void WindowRuntime::LoadStartupWindow(Window window)
{
    m_startupWindow = window;
    OpenWindow(window);
}

void WindowRuntime::CloseWindow(Window window)
{
    closeWindow(window);
    // The start-up window holds everything the others need, so without it the program is over.
    if (window != m_startupWindow)
        return;
    for (Window other : allWindows)
        if (other != window)
            closeWindow(other);
    endMessageLoop();
}
