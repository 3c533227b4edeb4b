#pragma once
// A window as data: its caption and rectangle, the handlers bound to the window itself, and a table of
// controls. The run time builds every widget from these tables and nothing else creates a control.
// Captions here are UTF-8 source text; the run time converts them as it builds.

#include "program/seam/window_runtime.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

enum class ControlKind {
    CheckBox,
    Button,
    TransparentLabel, // static text with no background of its own
    NumberBox,        // single-line edit box that takes a signed number
    TextEdit,         // multi-line edit box with a vertical scroll bar
    Timer,            // owned by the window, never shown
    FontDialog,       // the common dialog, never shown on the window
};

// How a control stands when its window is built: a label or button shown with its caption, a check box
// checked or not, an edit box empty, a timer stopped (period 0).
enum class StartState { Shown, Unchecked, Checked, Empty, Stopped };

enum class Event {
    None,
    Click,      // a button pressed
    TimerFired, // a timer's period elapsed
    Mouse,      // a press on a label, with its position and the keyboard modifiers
};

constexpr bool CanStartAs(ControlKind kind, StartState start)
{
    using enum ControlKind;
    switch (start) {
    case StartState::Shown:
        return kind == Button || kind == TransparentLabel || kind == FontDialog;
    case StartState::Unchecked:
    case StartState::Checked:
        return kind == CheckBox;
    case StartState::Empty:
        return kind == NumberBox || kind == TextEdit;
    case StartState::Stopped:
        return kind == Timer;
    }
    return false;
}

// Which kind of control raises which event; a row that binds another event is a mistake.
constexpr bool Raises(ControlKind kind, Event event)
{
    switch (event) {
    case Event::None:
        return true;
    case Event::Click:
        return kind == ControlKind::Button;
    case Event::TimerFired:
        return kind == ControlKind::Timer;
    case Event::Mouse:
        return kind == ControlKind::TransparentLabel;
    }
    return false;
}

using EventHandler = void (*)();
// A mouse event passes the x and y position in the control and the keys held, as MouseModifiers.
using MouseHandler = void (*)(std::int32_t, std::int32_t, std::int32_t);

// The keys held during a press, one set on every platform: any of these, or'ed together.
enum MouseModifiers : std::int32_t { ShiftHeld = 1, ControlHeld = 2, AltHeld = 4 };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; } // one past the last column
    constexpr int bottom() const { return top + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// How a label, or the font dialog's first choice, draws text: a face tried first (then CJK sans faces)
// at a character height in pixels, black, centred both ways. A label without a style uses the window's
// font, top-left.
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
    std::string_view accessibleName = {};
    Event event = Event::None;
    EventHandler onEvent = nullptr; // for a click or a timer
    MouseHandler onMouse = nullptr; // for a mouse event
    const LabelStyle* style = nullptr;
};

// What a window does when it is shown to an audience, beyond what its table builds. An ordinary window
// leaves all of it off.
struct Presentation {
    // What the title bar shows when the caption is empty; a frame left without a title shows the
    // executable's English name instead.
    std::string_view untitledTitle;
    // Opens on the screen where the start-up window stands, its stored left and top taken from that
    // screen's available area, and follows to another screen when its own is removed. Maximised as it
    // opens, it opens on another screen than the start-up window's where there is one, facing the
    // audience while the controls stay in view.
    bool opensOnStartupScreen = false;
    // While it is open, neither the screen saver nor display power-off starts. The text is the reason
    // the desktop shows for it; empty, the window keeps nothing awake.
    std::string_view keepsDisplayAwakeBecause;
    // When maximised, the pointer hides over it after a spell without mouse movement.
    bool hidesIdlePointer = false;
    // Of normal size, it stays in front of every ordinary window, a full-screen slide show's included,
    // and never takes the keyboard by itself, so that a lesson run full screen keeps its keys; maximised,
    // it is an ordinary window. Each run time asks StaysInFront (runtimes/core/placement/).
    bool staysInFrontOfLesson = false;
};

struct WindowLayout {
    std::string_view caption;
    Rect rect; // stored position and client size
    bool resizable;
    EventHandler onCreate;
    EventHandler onResize;
    // In keyboard-focus order: the run time chains the focusable controls as they stand here.
    std::span<const ControlSpec> controls;
    Presentation presentation = {};

    const ControlSpec* find(std::string_view name) const
    {
        for (const ControlSpec& control : controls)
            if (control.name == name)
                return &control;
        return nullptr;
    }
};

// The layout of each of the program's windows, one for every Window in its order. Whoever composes the
// program hands it to the run time.
class WindowLayouts {
public:
    template <class... Layouts>
    requires(sizeof...(Layouts) == windowCount) constexpr explicit WindowLayouts(const Layouts&... layouts)
        : m_layouts{&layouts...}
    {
    }
    const WindowLayout& operator[](Window window) const { return *m_layouts[IndexOf(window)]; }

private:
    std::array<const WindowLayout*, windowCount> m_layouts;
};

// Compile-time checks of a table. A row that cannot work stops the build at the call below that
// names what is wrong with it.
namespace layout_check {
void ARowStartsInAStateItsKindCannotHave();
void ARowBindsAnEventItsKindNeverRaises();
void TwoRowsShareAName();
} // namespace layout_check

consteval bool RowIsSound(const ControlSpec& row)
{
    if (!CanStartAs(row.kind, row.start))
        layout_check::ARowStartsInAStateItsKindCannotHave();
    if (!Raises(row.kind, row.event))
        layout_check::ARowBindsAnEventItsKindNeverRaises();
    return true;
}

template <std::size_t N> consteval bool TableIsSound(const std::array<ControlSpec, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        RowIsSound(rows[i]);
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].name == rows[j].name)
                layout_check::TwoRowsShareAName();
    }
    return true;
}
