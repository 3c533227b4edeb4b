#pragma once
// The window and control run time as the program sees it: windows built from their layout tables,
// property access by window, control name and role, timers, the font dialog, number and text
// conversion, and text memory. Handlers reach it through Runtime(); they never see the toolkit.
//
// Texts are zero-terminated GB18030 byte strings (GBK's bytes for every GBK character). A text that
// the run time hands out belongs to the caller, who holds it in a Text; a text handed to the run time
// stays the caller's.

#include "program/seam/text_memory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class Window { SettingsWindow, CountdownWindow };

// Every window, in the order of Window: arrays of per-window state are sized by it.
inline constexpr std::array allWindows{Window::SettingsWindow, Window::CountdownWindow};
inline constexpr std::size_t windowCount = allWindows.size();
constexpr std::size_t IndexOf(Window window)
{
    return static_cast<std::size_t>(window);
}
static_assert(
    [] {
        for (std::size_t i = 0; i < windowCount; ++i)
            if (IndexOf(allWindows[i]) != i)
                return false;
        return true;
    }(),
    "allWindows lists every Window once, in the enum's order");

// A control of a window, by the name its layout gives it. An empty name stands for the window itself.
struct ControlRef {
    Window window;
    std::string_view control;
};

enum class Property {
    Content,     // text of an edit box
    Caption,     // text of a label
    Checked,     // 1 when a check box is checked, else 0
    Period,      // milliseconds of a timer, 0 = stopped
    Width,       // of a window: its client width; of a control: its width
    Height,      // as Width
    WindowState, // of a window: one of WindowStateValue
    Font,        // of the display label or the font dialog's result; always with a FontField
    TextColour,  // 0xRRGGBB, of the display label or the font dialog's result
};

enum class FontField { None, FaceName, Size, Bold, Italic, Underline, StrikeOut };

enum WindowStateValue : std::int32_t { NormalState = 0, MinimisedState = 1, MaximisedState = 2 };

// Dialog result that means the user confirmed.
inline constexpr std::int32_t DialogConfirmed = 1;

using CleanupRoutine = void (*)();

class WindowRuntime : public TextMemory {
public:
    // Opens the start-up window. Closing it later, by the program or by the user, ends the program.
    virtual void LoadStartupWindow(Window window) = 0;
    // Closes the window together with its timer; a later OpenWindow builds it anew. Closing the
    // start-up window closes every other window too and ends the message loop, at once or, when the
    // loop has not begun, as soon as it would begin.
    virtual void CloseWindow(Window window) = 0;

    virtual void RunMessageLoop() = 0;
    virtual void ExitProgram(int code) = 0;
    virtual void RegisterCleanup(CleanupRoutine routine) = 0;

    // Integer-valued properties; 0 for a window that is not open.
    virtual std::int32_t ReadProperty(ControlRef control, Property property,
                                      FontField field = FontField::None) = 0;
    // Text-valued properties (content, caption, font face name): a fresh copy, absent meaning empty.
    virtual Text ReadTextProperty(ControlRef control, Property property,
                                  FontField field = FontField::None) = 0;
    // Writes to a window that is not open are ignored.
    virtual void WriteProperty(ControlRef control, Property property, FontField field,
                               std::int32_t value) = 0;
    // The text is copied; an absent (null) text writes the empty text.
    virtual void WriteProperty(ControlRef control, Property property, FontField field, const char* text) = 0;

    // Builds the window from its layout, raises its creation event, shows it and then reports its first
    // size. Does nothing for a window that is open, also while its creation event runs. Returns at once.
    virtual void OpenWindow(Window window) = 0;
    // Returns when the dialog closes: DialogConfirmed when the user confirmed, its results then set.
    virtual std::int32_t ShowDialog(ControlRef dialog) = 0;

    virtual std::int32_t TextToInteger(const char* text) = 0;
    virtual Text IntegerToText(std::int32_t value) = 0;
};

// The run time that handlers use. main (or a test) installs it before anything else runs; it is the
// text memory too.
WindowRuntime& Runtime();
void InstallRuntime(WindowRuntime* runtime);
