#include "runtimes/core/core_label.h"

#include "program/seam/program_text.h"

#include <algorithm>
#include <utility>

LabelLook FirstLook(const ControlSpec& row)
{
    return row.style ? LabelLook::Of(*row.style) : LabelLook{};
}

void LookUpdates::release()
{
    if (--m_holds > 0)
        return;
    for (CoreLabel* label : std::exchange(m_waiting, {}))
        label->showLook();
}

void LookUpdates::changed(CoreLabel& label)
{
    if (m_holds == 0)
        label.showLook();
    else if (std::find(m_waiting.begin(), m_waiting.end(), &label) == m_waiting.end())
        m_waiting.push_back(&label);
}

void LookUpdates::forget(CoreLabel& label)
{
    std::erase(m_waiting, &label);
}

CoreLabel::CoreLabel(CoreControl& shown, const ControlSpec& row, LookUpdates& updates)
    : m_shown(shown), m_updates(updates), m_source(row.caption), m_look(FirstLook(row)),
      m_width(row.rect.width), m_height(row.rect.height)
{
    // Built in its look, before its window is shown, whatever handler opens it.
    if (row.style)
        showLook();
}

void CoreLabel::close()
{
    m_updates.forget(*this);
    m_shown.close();
}

void CoreLabel::showLook()
{
    if (m_shownLook == m_look)
        return;
    m_shownLook = m_look;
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
    if (property == Property::Caption) {
        if (!m_caption)
            m_caption = ProgramTextFromUtf8(m_source);
        return m_caption;
    }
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
        m_updates.changed(*this);
    }
}

void CoreLabel::writeText(Property property, FontField field, std::string_view text)
{
    if (property == Property::Caption && m_caption != text) {
        // The refresh writes the same line again and again; the widget is touched only for a new one.
        m_caption = std::string(text);
        m_shown.showCaption(*m_caption);
    } else if (property == Property::Font && field == FontField::FaceName) {
        m_look.faceName = text;
        m_updates.changed(*this);
    }
}
