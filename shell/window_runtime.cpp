#include "shell/window_runtime.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
}

Text Text::CopyOf(std::string_view bytes)
{
    char* block = Runtime().AllocateMemory(bytes.size() + 1);
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    block[bytes.size()] = '\0';
    return Adopt(block);
}
