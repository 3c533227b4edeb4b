#include "webruntime/font_dialog.h"

#include "shell/program_text.h"
#include "shell/window_runtime.h"
#include "webruntime/dom.h"
#include "webruntime/page_events.h"
#include "webruntime/program_text.h"

using emscripten::val;

FontDialogChoice::FontDialogChoice(const ControlSpec& row)
{
    if (const LabelStyle* style = row.style) {
        m_face = ProgramTextSlot(style->faceName);
        m_styles.size = style->pixelHeight;
    } else {
        m_face = ProgramTextSlot("sans-serif");
        m_styles.size = 16;
    }
}

FontDialogChoice::~FontDialogChoice()
{
    close();
}

std::int32_t FontDialogChoice::show()
{
    if (m_closed || !m_shown.isUndefined())
        return 0;
    val choice = val::object();
    choice.set("face", m_face.pageString());
    choice.set("size", m_styles.size);
    choice.set("bold", m_styles.bold);
    choice.set("italic", m_styles.italic);
    choice.set("underline", m_styles.underline);
    choice.set("strikeOut", m_styles.strikeOut);
    choice.set("colour", m_colour);

    std::optional<std::int32_t> answer;
    const int id = Events().listen([&answer](std::int32_t confirmed, auto...) { answer = confirmed; });
    m_shown = Page().call<val>("showFontDialog", id, choice);
    while (!answer)
        Events().waitAndDispatch();
    Events().forget(id);
    m_shown = val::undefined();
    // Closing the window cancelled the dialog.
    if (m_closed || *answer != DialogConfirmed)
        return 0;
    m_face.set(ProgramBytes(choice["face"]));
    m_styles.size = choice["size"].as<std::int32_t>();
    m_styles.bold = choice["bold"].as<std::int32_t>();
    m_styles.italic = choice["italic"].as<std::int32_t>();
    m_styles.underline = choice["underline"].as<std::int32_t>();
    m_styles.strikeOut = choice["strikeOut"].as<std::int32_t>();
    m_colour = choice["colour"].as<std::int32_t>();
    return DialogConfirmed;
}

std::int32_t FontDialogChoice::read(Property property, FontField field) const
{
    if (property == Property::TextColour)
        return m_colour;
    if (property == Property::Font)
        return FontFieldValue(m_styles, field);
    return 0;
}

std::optional<std::string> FontDialogChoice::readText(Property property, FontField field) const
{
    if (property == Property::Font && field == FontField::FaceName)
        return m_face.bytes();
    return std::nullopt;
}

void FontDialogChoice::close()
{
    m_closed = true;
    if (!m_shown.isUndefined())
        m_shown.call<void>("close", std::string("cancel"));
}
