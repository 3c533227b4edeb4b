#include "runtimes/qt/qt_application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PrepareApplication()
{
    QApplication::setQuitOnLastWindowClosed(false);
    static QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}
