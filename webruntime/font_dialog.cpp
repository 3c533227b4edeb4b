/*
 * Shows the page's font dialog and holds the caller until an answer arrives. The look travels in
 * one JavaScript object: show fills it, hands it to the page and reads the fields back after a
 * confirmation. close, which the destructor also runs, asks a dialog still shown to cancel.
 */
#include "webruntime/font_dialog.h"

#include "webruntime/dom.h"
#include "webruntime/page_events.h"
#include "webruntime/program_text.h"

using emscripten::val;

FontDialogControl::~FontDialogControl()
{
    close();
}

std::optional<LabelLook> FontDialogControl::show(const LabelLook& start)
{
    val choice = val::object();
    choice.set("face", PageString(start.faceName));
    choice.set("size", start.styles.size);
    choice.set("bold", start.styles.bold);
    choice.set("italic", start.styles.italic);
    choice.set("underline", start.styles.underline);
    choice.set("strikeOut", start.styles.strikeOut);
    choice.set("colour", start.colour);

    std::optional<std::int32_t> answer;
    const int id = Events().listen([&answer](std::int32_t confirmed, auto...) { answer = confirmed; });
    m_shown = Page().call<val>("showFontDialog", id, choice);
    // Other page events are dispatched during this wait, so their handlers can run before show
    // returns.
    while (!answer)
        Events().waitAndDispatch();
    // The listener refers to the local answer, so it has to be forgotten before this function
    // returns.
    Events().forget(id);
    m_shown = val::undefined();
    if (*answer != DialogConfirmed)
        return std::nullopt;
    return LabelLook{.faceName = ProgramBytes(choice["face"]),
                     .styles = {.size = choice["size"].as<std::int32_t>(),
                                .bold = choice["bold"].as<std::int32_t>(),
                                .italic = choice["italic"].as<std::int32_t>(),
                                .underline = choice["underline"].as<std::int32_t>(),
                                .strikeOut = choice["strikeOut"].as<std::int32_t>()},
                     .colour = choice["colour"].as<std::int32_t>()};
}

void FontDialogControl::close()
{
    if (!m_shown.isUndefined())
        m_shown.call<void>("close", std::string("cancel"));
}
