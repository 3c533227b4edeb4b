#pragma once
// The font dialog, an HTML <dialog> built here like the windows' controls, that exists only while it is
// shown: face (the machine's faces where the browser lists them, page_fonts.js), size (the listed sizes,
// any size up to the largest typed), bold, italic, underline, strike-out and colour, with 确定 and 取消.
// Enter confirms and Esc cancels, both handled by the dialog itself; the keyboard starts on the face
// list. The handler that shows it waits for it in a loop of the page's events. The look it starts from
// and the one it keeps are the core's.

#include "runtimes/core/core_control.h"
#include "runtimes/core/label_look.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <vector>

class WebFontDialog : public CoreControl {
public:
    ~WebFontDialog() override;

    // Shows the dialog offering `start` in `document`, the one its line is shown in, and returns once
    // the user closed it: the look confirmed, or nothing when it was cancelled, also by its window's
    // close().
    std::optional<LabelLook> show(const LabelLook& start, const emscripten::val& document);
    // A dialog still open is cancelled.
    void close() override;

private:
    void build(const LabelLook& start);
    void offerFaces(const emscripten::val& listed);
    LabelLook chosen(const LabelLook& start) const;
    static EM_BOOL keyPressed(int eventType, const EmscriptenKeyboardEvent* event, void* dialog);
    static void focusFaces(void* dialog);

    // The dialog's elements while it is shown.
    emscripten::val m_dialog = emscripten::val::undefined();
    emscripten::val m_form = emscripten::val::undefined();
    emscripten::val m_faces = emscripten::val::undefined();
    emscripten::val m_size = emscripten::val::undefined();
    emscripten::val m_effects[4] = {emscripten::val::undefined(), emscripten::val::undefined(),
                                    emscripten::val::undefined(), emscripten::val::undefined()};
    emscripten::val m_colourInput = emscripten::val::undefined();
    std::string m_selector;
    // Set by close(), which ends the wait without the dialog's own close event: a window of its own
    // that closes with it runs no more of its events.
    bool* m_closed = nullptr;
    std::vector<std::string> m_offered;
};
