#pragma once
// The font dialog, an HTML <dialog> built here like the windows' controls, that exists only while it is
// shown: face (the machine's faces where the browser lists them, page_fonts.js), size (the listed sizes,
// any size up to the largest typed), bold, italic, underline, strike-out and colour, with 确定 and 取消.
// Enter confirms and Esc cancels, both handled by the dialog itself; the keyboard starts on the face
// list. The handler that shows it waits for it in a loop of the page's events.
//
// As a control, it keeps what the dialog first offers (the display line's own look), then the last
// confirmed choice, and answers the program's reads of them.

#include "runtimecore/core_control.h"
#include "runtimecore/font_styles.h"
#include "runtimecore/label_look.h"
#include "shell/window_layout.h"
#include "webruntime/program_text.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <vector>

class FontDialog : public CoreControl {
public:
    explicit FontDialog(const ControlSpec& row);
    ~FontDialog() override;

    // Shows the dialog offering `start` and returns once the user closed it: the look confirmed, or
    // nothing when it was cancelled, also by its window's close().
    std::optional<LabelLook> show(const LabelLook& start);
    // Shows it offering the choice kept, and keeps the confirmed one: DialogConfirmed, or 0.
    std::int32_t choose();

    std::int32_t read(Property property, FontField field) const override;
    std::optional<std::string> readText(Property property, FontField field) const override;
    void close() override;

private:
    void build(const LabelLook& start);
    void offerFaces(const emscripten::val& listed);
    LabelLook chosen(const LabelLook& start) const;
    static EM_BOOL keyPressed(int eventType, const EmscriptenKeyboardEvent* event, void* dialog);
    static void focusFaces(void* dialog);

    ProgramTextSlot m_face;
    FontStyles m_styles;
    std::int32_t m_colour = 0;

    // The dialog's elements while it is shown.
    emscripten::val m_dialog = emscripten::val::undefined();
    emscripten::val m_form = emscripten::val::undefined();
    emscripten::val m_faces = emscripten::val::undefined();
    emscripten::val m_size = emscripten::val::undefined();
    emscripten::val m_effects[4] = {emscripten::val::undefined(), emscripten::val::undefined(),
                                    emscripten::val::undefined(), emscripten::val::undefined()};
    emscripten::val m_colourInput = emscripten::val::undefined();
    std::string m_selector;
    std::vector<std::string> m_offered;
    bool m_closed = false;
};
