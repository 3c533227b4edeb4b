#include "runtimes/core/core_label.h"

#include "program/seam/program_text.h"

#include <algorithm>

LabelLook FirstLook(const ControlSpec& row)
{
    return row.style ? LabelLook::Of(*row.style) : LabelLook{};
}

CoreLabel::CoreLabel(CoreControl& shown, const ControlSpec& row)
    : m_shown(shown), m_caption(ProgramTextFromUtf8(row.caption)), m_look(FirstLook(row)),
      m_width(row.rect.width), m_height(row.rect.height)
{
    if (row.style)
        m_shown.applyLook(m_look);
}

std::int32_t CoreLabel::read(Property property, FontField field) const
{
    switch (property) {
    case Property::Width:
        return m_width;
    case Property::Height:
        return m_height;
    default:
        return LookValue(m_look, property, field);
    }
}

std::optional<std::string> CoreLabel::readText(Property property, FontField field) const
{
    if (property == Property::Caption)
        return m_caption;
    if (property == Property::Font && field == FontField::FaceName)
        return m_look.faceName;
    return std::nullopt;
}

void CoreLabel::write(Property property, FontField field, std::int32_t value)
{
    if (property == Property::Width || property == Property::Height) {
        (property == Property::Width ? m_width : m_height) = std::max(0, value);
        m_shown.resize(m_width, m_height);
    } else if (SetLookValue(m_look, property, field, value)) {
        m_shown.applyLook(m_look);
    }
}

void CoreLabel::writeText(Property property, FontField field, std::string_view text)
{
    if (property == Property::Caption && text != m_caption) {
        // The refresh writes the same line again and again; the widget is touched only for a new one.
        m_caption = text;
        m_shown.showCaption(m_caption);
    } else if (property == Property::Font && field == FontField::FaceName) {
        m_look.faceName = text;
        m_shown.applyLook(m_look);
    }
}
