#include "runtimes/qt/program_text.h"

#include "program/seam/program_text.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* encoding = "GB18030";

QByteArrayView viewOf(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
} // namespace

QString FromProgramText(const char* text)
{
    if (!text)
        return {};
    return FromProgramText(std::string_view(text));
}

QString FromProgramText(std::string_view bytes)
{
    // Stateless: a broken sequence at the end shows as a replacement character instead of vanishing.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(viewOf(bytes));
}

QByteArray ToProgramText(const QString& text)
{
    QStringEncoder encoder(encoding);
    QByteArray bytes = encoder(text);
    // A NUL typed into a box would end the program's text early; drop it rather than the rest.
    bytes.replace('\0', QByteArray());
    return bytes;
}

QString FromSource(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::u32string DecodeProgramText(std::string_view bytes)
{
    const QList<uint> codePoints = FromProgramText(bytes).toUcs4();
    return std::u32string(codePoints.begin(), codePoints.end());
}

std::string ProgramTextFromUtf8(std::string_view utf8)
{
    return ToProgramText(FromSource(utf8)).toStdString();
}

std::string Utf8FromProgramText(std::string_view bytes)
{
    return FromProgramText(bytes).toStdString();
}
