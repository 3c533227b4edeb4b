#include "qtruntime/font_values.h"

#include <QFontInfo>

QStringList WithCjkFallbacks(const QString& face)
{
    QStringList families{face, QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"),
                         QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("sans-serif")};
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

std::int32_t FontFieldValue(const QFont& font, FontField field)
{
    switch (field) {
    case FontField::Size:
        return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    case FontField::Bold:
        return font.bold() ? 1 : 0;
    case FontField::Italic:
        return font.italic() ? 1 : 0;
    case FontField::Underline:
        return font.underline() ? 1 : 0;
    case FontField::StrikeOut:
        return font.strikeOut() ? 1 : 0;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
    return 0;
}

void SetFontField(QFont& font, FontField field, std::int32_t value)
{
    switch (field) {
    case FontField::Size:
        // A size of 0 or less cannot be drawn; the font keeps the size it has.
        if (value > 0)
            font.setPixelSize(value);
        break;
    case FontField::Bold:
        font.setBold(value != 0);
        break;
    case FontField::Italic:
        font.setItalic(value != 0);
        break;
    case FontField::Underline:
        font.setUnderline(value != 0);
        break;
    case FontField::StrikeOut:
        font.setStrikeOut(value != 0);
        break;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
}

std::int32_t ColourValue(const QColor& colour)
{
    return static_cast<std::int32_t>(colour.rgb() & 0xFFFFFFu);
}

QColor ColourFromValue(std::int32_t value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) & 0xFFFFFFu);
}
