/*
 * Runs the program on a Win32 run time and returns the exit code it recorded.
 */
#include "app/program_windows.h"
#include "shell/program.h"
#include "win32runtime/win32_window_runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    Win32WindowRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
