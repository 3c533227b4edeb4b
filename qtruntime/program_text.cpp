#include "qtruntime/program_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* encoding = "GB18030";
}

QString FromProgramText(const char* text)
{
    if (!text)
        return {};
    // Stateless: a broken sequence at the end shows as a replacement character instead of vanishing.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(text));
}

QByteArray ToProgramText(const QString& text)
{
    QStringEncoder encoder(encoding);
    QByteArray bytes = encoder(text);
    // A NUL typed into a box would end the program's text early; drop it rather than the rest.
    bytes.replace('\0', QByteArray());
    return bytes;
}
