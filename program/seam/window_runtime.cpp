#include "program/seam/window_runtime.h"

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
