// Both directions of the GB18030 crossing. Any bytes decode without harm; bytes that decode cleanly
// come back exactly when encoded again; any Qt string survives encoding and decoding, but for NUL,
// which a zero-terminated text cannot hold.

#include "runtimes/qt/program_text.h"

#include <QStringDecoder>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           static_cast<qsizetype>(strnlen(reinterpret_cast<const char*>(data), size)));

    QStringDecoder strict("GB18030", QStringConverter::Flag::Stateless);
    const QString decoded = strict(bytes);
    if (!strict.hasError() && ToProgramText(decoded) != bytes)
        std::abort();
    if (FromProgramText(bytes.constData()) != decoded)
        std::abort();

    // The same bytes read as UTF-16 code units: any string a user could paste, unpaired surrogates too.
    QString typed(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    typed.remove(QChar(0));
    QStringDecoder back("GB18030");
    const QString roundTrip = back(ToProgramText(typed));
    if (typed.isValidUtf16() && roundTrip != typed)
        std::abort();
    return 0;
}
