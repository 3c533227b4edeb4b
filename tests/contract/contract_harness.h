#pragma once
// What the run-time contract suite needs from each run time: the run time itself, built from the
// suite's own windows, and the user's and the clock's side of it. A run time joins the suite with a
// harness class like this one and one INSTANTIATE_TYPED_TEST_SUITE_P line naming it (see
// runtime_contract.h).

#include "program/seam/window_layout.h"
#include "program/seam/window_runtime.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The mouse's buttons as the user knows them: the primary one (left, unless the system swapped them
// for a left hand) and the others.
enum class MouseButton { Primary, Secondary, Middle };

// How the user answers the next font dialog: these effects and this colour are picked in it; the
// face, style and size are left as the dialog offers them, since the faces differ from system to
// system.
struct DialogAnswer {
    bool confirm = true;
    std::int32_t colour = 0x800000; // 0xRRGGBB, one of the colours every system's chooser lists
    bool underline = true;
    bool strikeOut = false;
    // Once the dialog is up, the program closes its window (as the countdown's end does) before the
    // user answers; the user answers only a dialog still open then.
    bool windowClosesFirst = false;
};

class ContractHarness {
public:
    virtual ~ContractHarness() = default;

    // A run time built from these windows, installed for the handlers and for text memory. Called once.
    virtual WindowRuntime& start(const WindowLayouts& windows) = 0;

    // Runs the message loop with `step` done inside it once the loop runs. True when the loop ended by
    // itself; false when the harness had to end it after `patience`.
    virtual bool runLoop(std::function<void()> step, std::chrono::milliseconds patience) = 0;

    // Lets events come (timers fire) for this long of the run time's own time, outside RunMessageLoop.
    virtual void passTime(std::chrono::milliseconds time) = 0;

    // The next font dialog that ShowDialog shows is answered so, as soon as it is up. The dialog is the
    // second window's (Window::CountdownWindow).
    virtual void answerNextDialog(const DialogAnswer& answer) = 0;
    // A dialog that stayed open when its window closed under it, and had to be answered.
    bool dialogOutlivedItsWindow = false;
    // How many font dialogs were answered so far, confirmed or cancelled.
    int dialogsAnswered = 0;

    // The user clicks the button, and presses a mouse button on the label holding these keys
    // (MouseModifiers); the event may reach its handler only once time passes.
    virtual void click(ControlRef button) = 0;
    virtual void press(ControlRef label, std::int32_t heldKeys, MouseButton pressed) = 0;

    // The user closes the window by its frame's close button.
    virtual void closeByUser(Window window) = 0;

    // The user types this UTF-8 text into a box, as an input method would deliver it.
    virtual void typeInto(ControlRef box, std::string_view utf8) = 0;
    // The user empties a box: selects all it holds and deletes it.
    virtual void clear(ControlRef box) = 0;
    // The user ticks or clears an option, clicking it when it is not as wanted.
    virtual void setChecked(ControlRef option, bool checked) = 0;

    // Why the platform's converter cannot carry characters outside GBK (four-byte GB18030), if it
    // cannot; the cases that need them then skip with this reason.
    virtual std::optional<std::string> lacksFourByteCharacters() const { return std::nullopt; }
};
