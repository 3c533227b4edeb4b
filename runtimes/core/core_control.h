#pragma once
// What a run time builds for one window and for one control, as the core sees them. A run time derives
// one window class and one control class per kind; the core owns them, dispatches every property to
// them and takes them down. A property that a kind does not have reads as 0 or nothing and ignores
// writes: the defaults below, so that a kind overrides only what it has.
//
// Texts cross here as the program's own bytes (GB18030); each control converts them with its toolkit's
// converter, so that nothing typed is lost on the way.
//
// A label's caption, look and size, and the font dialog's choice, are the core's: it answers their
// reads itself and passes each change to the control to show.

#include "program/seam/window_runtime.h"
#include "runtimes/core/label_look.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CoreControl {
public:
    virtual ~CoreControl() = default;

    virtual std::int32_t read(Property, FontField) const { return 0; }
    // The program's bytes; nothing when the kind has no such text.
    virtual std::optional<std::string> readText(Property, FontField) const { return std::nullopt; }
    virtual void write(Property, FontField, std::int32_t) {}
    virtual void writeText(Property, FontField, std::string_view) {}
    // Its window is closing: whatever could still call a handler or wait on the user stops now (an open
    // dialog is cancelled), though the control itself may be destroyed only later.
    virtual void close() {}

    // A label shows what the core keeps for it: its caption, when it changes; its look, once built when
    // its row has a style and whenever the program changes it; its size, when the program sets one.
    virtual void showCaption(std::string_view) {}
    virtual void applyLook(const LabelLook&) {}
    virtual void resize(std::int32_t /*width*/, std::int32_t /*height*/) {}
};

// A window's client size in the layout's units (pixels at 96 DPI, or device-independent pixels).
struct ClientSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class CoreWindow {
public:
    // Takes the toolkit's window down. The core destroys a window only when no handler runs, and after
    // its controls.
    virtual ~CoreWindow() = default;

    // Shows the window built hidden, in the state last asked for; the keyboard starts at the first
    // control that takes it.
    virtual void show() = 0;
    // Hides it and lets go of whatever it holds for an audience (display kept awake, pointer hidden).
    virtual void hide() = 0;

    virtual ClientSize clientSize() const = 0;
    // One of WindowStateValue; before the window is shown, the state that showing it will apply.
    virtual std::int32_t state() const = 0;
    virtual void setState(std::int32_t state) = 0;
};
