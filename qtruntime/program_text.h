#pragma once
// The one crossing between the program's GB18030 byte strings and Qt's strings, through Qt's
// ICU-backed converters. A character outside GBK survives as its four-byte GB18030 form.

#include <QByteArray>
#include <QString>

QString FromProgramText(const char* text);
QByteArray ToProgramText(const QString& text);
