#include "program/program.h"
#include "program/program_windows.h"
#include "runtimes/qt/qt_application.h"
#include "runtimes/qt/qt_window_runtime.h"

#include <QApplication>
#include <thread>
#ifdef COUNTDOWN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
// Reading the system's font configuration takes about as long as connecting to the display, and the
// first caption cannot be laid out without it: on a second core it is read meanwhile, and Qt then
// finds it read.
std::thread startReadingFontConfiguration()
{
#ifdef COUNTDOWN_FONTCONFIG
    return std::thread([] { FcInit(); });
#else
    return {};
#endif
}
} // namespace

int main(int argc, char** argv)
{
    std::thread fontConfiguration = startReadingFontConfiguration();
    QApplication app(argc, argv);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    PrepareApplication();
    QtWindowRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
