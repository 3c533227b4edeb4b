#include "qtruntime/qt_window_runtime.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Closing the settings window ends the program; the countdown window alone never does.
    QApplication::setQuitOnLastWindowClosed(false);

    QtWindowRuntime runtime;
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
