#pragma once
// The one crossing between the program's GB18030 byte strings and Qt's strings, through Qt's
// ICU-backed converters. A character outside GBK survives as its four-byte GB18030 form.

#include <QByteArray>
#include <QString>
#include <string_view>

// An absent (null) text is the empty string.
QString FromProgramText(const char* text);
QString FromProgramText(std::string_view bytes);
QByteArray ToProgramText(const QString& text);
// UTF-8 source text, as the layout tables hold their captions.
QString FromSource(std::string_view utf8);
