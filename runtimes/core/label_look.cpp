#include "runtimes/core/label_look.h"

#include "program/seam/program_text.h"

LabelLook LabelLook::Of(const LabelStyle& style)
{
    return {
        .faceName = ProgramTextFromUtf8(style.faceName), .styles = {.size = style.pixelHeight}, .colour = 0};
}

std::int32_t LookValue(const LabelLook& look, Property property, FontField field)
{
    if (property == Property::TextColour)
        return look.colour;
    return property == Property::Font ? FontFieldValue(look.styles, field) : 0;
}

bool SetLookValue(LabelLook& look, Property property, FontField field, std::int32_t value)
{
    if (property == Property::TextColour) {
        look.colour = value & 0xFFFFFF;
        return true;
    }
    if (property != Property::Font)
        return false;
    SetFontField(look.styles, field, value);
    return true;
}
