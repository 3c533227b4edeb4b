// The program in a browser page. main never returns while the page is open: the message loop waits on
// the page's events, and closing the tab ends the program.

#include "program/program.h"
#include "program/program_windows.h"
#include "runtimes/web/web_runtime.h"

int main()
{
    static WebRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
