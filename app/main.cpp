#include "app/program_windows.h"
#include "qtruntime/qt_window_runtime.h"
#include "shell/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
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
    // Closing the settings window ends the program; the countdown window alone never does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program speaks Chinese, so Qt's own dialogs (the font and colour choosers) do too.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtWindowRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    ProgramEntry();
    return runtime.exitCode();
}
