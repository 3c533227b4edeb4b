#pragma once
// The font dialog control: an HTML <dialog> (page.js) that exists only while it is shown; the handler
// waits for it in a loop of the page's events. The choice it starts from and the one it keeps are the
// core's.

#include "runtimecore/core_control.h"
#include "runtimecore/label_look.h"

#include <emscripten/val.h>
#include <optional>

class FontDialogControl : public CoreControl {
public:
    ~FontDialogControl() override;

    // Shows the dialog, offering this look first, and returns when the user closed it: the look the
    // user confirmed, or nothing.
    std::optional<LabelLook> show(const LabelLook& start);
    // A dialog still open is cancelled.
    void close() override;

private:
    emscripten::val m_shown = emscripten::val::undefined();
};
