#include "app/program_windows.h"
#include "qtruntime/qt_window_runtime.h"
#include "shell/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
