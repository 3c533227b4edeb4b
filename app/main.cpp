#include "app/program_windows.h"
#include "qtruntime/qt_application.h"
#include "qtruntime/qt_window_runtime.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareApplication();
    QtWindowRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
