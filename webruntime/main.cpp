// The program in a browser page. main never returns while the page is open: the message loop waits on
// the page's events, and closing the tab ends the program.

#include "app/program_windows.h"
#include "shell/program.h"
#include "webruntime/web_runtime.h"

int main()
{
    static WebRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
