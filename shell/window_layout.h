#pragma once
// A window as data: its caption and rectangle, the handlers bound to the window itself, and a table of
// controls. The run time builds every widget from these tables and nothing else creates a control.
// Captions here are UTF-8 source text; the run time converts them as it builds.

#include "shell/window_runtime.h"

#include <cstdint>
#include <span>
#include <string_view>

enum class ControlKind {
    CheckBox,
    Button,
    TransparentLabel, // static text with no background of its own
    LineEdit,         // single-line edit box that takes a signed number
    TextEdit,         // multi-line edit box with a vertical scroll bar
    Timer,            // owned by the window, never shown
    FontDialog,       // the common dialog, never shown on the window
};

enum class Event { None, Click, TimerFired, Mouse };

using EventHandler = void (*)();
// A mouse event passes the x and y position and the keyboard modifiers.
using MouseHandler = void (*)(std::int32_t, std::int32_t, std::int32_t);

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How a control stands when its window is built: a label or button shown with its caption, a check box
// unchecked, an edit box empty, a timer stopped (period 0).
enum class StartState { Shown, Unchecked, Empty, Stopped };

// How a label draws its text: its own font (a face tried first, then CJK sans faces) at a character
// height in pixels, centred both ways. A label without a style uses the window's font, top-left.
struct LabelStyle {
    std::string_view faceName;
    int pixelHeight;
};

struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    Rect rect;
    std::string_view caption;
    StartState start;
    // What a screen reader speaks for a box or option whose caption is beside it.
    std::string_view accessibleName;
    Event event = Event::None;
    EventHandler onEvent = nullptr;
    MouseHandler onMouse = nullptr;
    const LabelStyle* style = nullptr;
};

struct WindowLayout {
    Window id;
    std::string_view caption;
    Rect rect; // stored position and client size
    bool resizable;
    EventHandler onCreate;
    EventHandler onResize;
    // In keyboard-focus order: the run time chains the focusable controls as they stand here.
    std::span<const ControlSpec> controls;

    const ControlSpec* find(std::string_view name) const
    {
        for (const ControlSpec& control : controls)
            if (control.name == name)
                return &control;
        return nullptr;
    }
};

// The layout of each of the program's windows.
const WindowLayout& LayoutOf(Window window);
