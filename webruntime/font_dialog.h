#pragma once
// The font dialog's choice: what the dialog first offers (the display line's own look), then the last
// confirmed choice, and the results the program reads. The dialog itself is an HTML <dialog> (page.js)
// that exists only while it is shown; the handler waits for it in a loop of the page's events.

#include "runtimecore/core_control.h"
#include "runtimecore/font_styles.h"
#include "shell/window_layout.h"
#include "webruntime/program_text.h"

#include <emscripten/val.h>
#include <string>

class FontDialogChoice : public CoreControl {
public:
    explicit FontDialogChoice(const ControlSpec& row);
    ~FontDialogChoice() override;

    // Shows the dialog and returns when the user closed it: DialogConfirmed with the choice taken, or 0.
    std::int32_t show();

    std::int32_t read(Property property, FontField field) const override;
    std::optional<std::string> readText(Property property, FontField field) const override;
    void close() override;

private:
    ProgramTextSlot m_face;
    FontStyles m_styles;
    std::int32_t m_colour = 0;
    emscripten::val m_shown = emscripten::val::undefined();
    bool m_closed = false;
};
