#pragma once
// One adapter per control kind: how a control of that kind is built from its row, how its event
// reaches the bound handler, how its properties read and write, and what closing its window does to
// it. The run time chooses the adapter by the row's kind, so an adapter takes its state as the type it
// built. A property that a kind does not have reads as 0 or nothing and ignores writes.

#include "shell/window_layout.h"
#include "win32runtime/grid_timer.h"
#include "win32runtime/window_builder.h"

#include <optional>
#include <string>

struct ControlAdapter {
    void (*build)(BuiltControl& control, HWND window, const ControlSpec& row);
    void (*bind)(BuiltControl& control, const ControlSpec& row);
    std::int32_t (*read)(const BuiltControl& control, Property property, FontField field);
    std::optional<std::wstring> (*readText)(const BuiltControl& control, Property property, FontField field);
    void (*write)(BuiltControl& control, Property property, FontField field, std::int32_t value);
    void (*writeText)(BuiltControl& control, Property property, FontField field, const std::wstring& text);
    // Its window is closing: whatever could still call a handler or wait on the user stops.
    void (*close)(BuiltControl& control);
};

const ControlAdapter& AdapterOf(ControlKind kind);

struct TimerState : ControlState {
    explicit TimerState(HWND window) : timer(window) {}
    GridTimer timer;
};

// The font dialog's adapter lives with the dialog.
extern const ControlAdapter fontDialogAdapter;

// The parts an adapter leaves out.
namespace no_property {
void bind(BuiltControl&, const ControlSpec&);
std::int32_t read(const BuiltControl&, Property, FontField);
std::optional<std::wstring> readText(const BuiltControl&, Property, FontField);
void write(BuiltControl&, Property, FontField, std::int32_t);
void writeText(BuiltControl&, Property, FontField, const std::wstring&);
void close(BuiltControl&);
} // namespace no_property

// A check box whose caption wraps to more lines than its height holds keeps its box beside the first
// line and lets the rest run on below, over the empty space the layout leaves there. Returns the height
// to give it.
int FitCheckBoxCaption(HWND box, int width, int height);

// What a number box takes: one optional sign (ASCII or full-width) and digits (ASCII or full-width),
// with white space around them.
bool IsNumberText(std::wstring_view text);
