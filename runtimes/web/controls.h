#pragma once
// The controls of a window, one class per kind, as the page's own elements: a check box inside the label
// that carries its caption, a button, a label (the display line among them), a number box that takes
// what the program's number grammar takes, a text box, and the font dialog (font_dialog.h). Boxes are
// white with black text; every box and option carries the accessible name its row gives it.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"

#include <emscripten/val.h>
#include <memory>

class RuntimeCore;

std::unique_ptr<CoreControl> BuildControl(RuntimeCore& core, emscripten::val client, const ControlSpec& row);
