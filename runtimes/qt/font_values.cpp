#include "runtimes/qt/font_values.h"

#include "runtimes/qt/program_text.h"

#include <QFontInfo>

QStringList WithCjkFallbacks(const QString& face)
{
    // Qt draws the first of these that it has.
    static const QStringList standIns = [] {
        QStringList faces;
        for (std::string_view standIn : heiStandIns)
            faces.append(QString::fromUtf8(standIn.data(), static_cast<qsizetype>(standIn.size())));
        faces.append(QStringLiteral("sans-serif"));
        return faces;
    }();
    QStringList families = QStringList{face} + standIns;
    families.removeDuplicates();
    return families;
}

void SetFaceName(QFont& font, const QString& face)
{
    font.setFamilies(WithCjkFallbacks(face));
}

QFont FontOf(const LabelLook& look)
{
    QFont font;
    SetFaceName(font, FromProgramText(look.faceName));
    if (look.styles.size > 0)
        font.setPixelSize(look.styles.size);
    font.setWeight(look.styles.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(look.styles.italic != 0);
    font.setUnderline(look.styles.underline != 0);
    font.setStrikeOut(look.styles.strikeOut != 0);
    return font;
}

QFont WithDrawnFace(const QFont& font)
{
    QFont drawn = font;
    drawn.setFamilies({QFontInfo(font).family()});
    return drawn;
}

LabelLook LookOf(const QFont& font, const QColor& colour)
{
    const QByteArray face = ToProgramText(font.family());
    return {.faceName = std::string(face.constData(), static_cast<std::size_t>(face.size())),
            .styles = {.size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(),
                       .bold = font.bold() ? 1 : 0,
                       .italic = font.italic() ? 1 : 0,
                       .underline = font.underline() ? 1 : 0,
                       .strikeOut = font.strikeOut() ? 1 : 0},
            .colour = ColourValue(colour)};
}

std::int32_t ColourValue(const QColor& colour)
{
    return static_cast<std::int32_t>(colour.rgb() & 0xFFFFFFu);
}

QColor ColourFromValue(std::int32_t value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) & 0xFFFFFFu);
}
