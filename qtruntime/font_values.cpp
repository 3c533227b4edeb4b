/*
 * Converts between Qt's fonts and colours and the plain numbers and face names that properties
 * carry. Face names go through the fallback list, and StylesOf and ApplyStyles mirror each other,
 * so writing back what was read leaves the size untouched.
 */
#include "qtruntime/font_values.h"

#include <QFontInfo>

QStringList WithCjkFallbacks(const QString& face)
{
    QStringList families{face, QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"),
                         QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("sans-serif")};
    // The first occurrence is kept, so a face that is itself a fallback, such as SimHei, stays in
    // front and loses its later copy.
    families.removeDuplicates();
    return families;
}

void SetFaceName(QFont& font, const QString& face)
{
    font.setFamilies(WithCjkFallbacks(face));
}

QFont StyledFont(const LabelStyle& style)
{
    QFont font;
    SetFaceName(font,
                QString::fromUtf8(style.faceName.data(), static_cast<qsizetype>(style.faceName.size())));
    font.setPixelSize(style.pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

QFont WithDrawnFace(const QFont& font)
{
    QFont drawn = font;
    drawn.setFamilies({QFontInfo(font).family()});
    return drawn;
}

FontStyles StylesOf(const QFont& font)
{
    // pixelSize() is -1 for a font set in points; the resolved font then supplies the height, 16
    // for 12 points at 96 dpi.
    return {.size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(),
            .bold = font.bold() ? 1 : 0,
            .italic = font.italic() ? 1 : 0,
            .underline = font.underline() ? 1 : 0,
            .strikeOut = font.strikeOut() ? 1 : 0};
}

void ApplyStyles(QFont& font, const FontStyles& styles)
{
    // A size left as it was keeps the font's own unit.
    if (styles.size > 0 && styles.size != StylesOf(font).size)
        font.setPixelSize(styles.size);
    font.setBold(styles.bold != 0);
    font.setItalic(styles.italic != 0);
    font.setUnderline(styles.underline != 0);
    font.setStrikeOut(styles.strikeOut != 0);
}

std::int32_t ColourValue(const QColor& colour)
{
    // rgb() carries alpha in the top byte: opaque red is 0xFFFF0000 and becomes 0xFF0000, which
    // also keeps the value non-negative.
    return static_cast<std::int32_t>(colour.rgb() & 0xFFFFFFu);
}

QColor ColourFromValue(std::int32_t value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) & 0xFFFFFFu);
}
