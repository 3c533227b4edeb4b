#include "runtimes/core/font_styles.h"

namespace {
// The field's member, const or not as the styles are.
template <class Styles> auto* fieldOf(Styles& styles, FontField field)
{
    using Field = decltype(&styles.size);
    switch (field) {
    case FontField::Size:
        return &styles.size;
    case FontField::Bold:
        return &styles.bold;
    case FontField::Italic:
        return &styles.italic;
    case FontField::Underline:
        return &styles.underline;
    case FontField::StrikeOut:
        return &styles.strikeOut;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
    return Field{nullptr};
}
} // namespace

std::int32_t FontFieldValue(const FontStyles& styles, FontField field)
{
    const std::int32_t* value = fieldOf(styles, field);
    return value ? *value : 0;
}

void SetFontField(FontStyles& styles, FontField field, std::int32_t value)
{
    std::int32_t* target = fieldOf(styles, field);
    if (!target)
        return;
    if (field == FontField::Size)
        *target = value > 0 ? value : *target;
    else
        *target = value != 0 ? 1 : 0;
}
