#pragma once
// The window and control run time as the program sees it: windows built from their layout tables,
// property access by window, control name and role, timers, the font dialog, number and text
// conversion, and text memory. Handlers reach it through Runtime(); they never see the toolkit.
//
// Texts are zero-terminated GB18030 byte strings (GBK's bytes for every GBK character). A text that
// the run time hands out belongs to the caller, who holds it in a Text; a text handed to the run time
// stays the caller's.

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class Window { SettingsWindow, CountdownWindow };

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

enum WindowStateValue : std::int32_t { NormalState = 0, MinimisedState = 1, FullScreenState = 2 };

// Dialog result that means the user confirmed.
inline constexpr std::int32_t DialogConfirmed = 1;

class Text;

using CleanupRoutine = void (*)();

class WindowRuntime {
public:
    virtual ~WindowRuntime() = default;

    virtual void LoadStartupWindow(Window window) = 0;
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

    // Builds the window from its layout, raises its creation event and shows it. Does nothing for a
    // window that is open, also while its creation event runs. Returns at once.
    virtual void OpenWindow(Window window) = 0;
    // Closes the window together with its timer; a later OpenWindow builds it anew.
    virtual void CloseWindow(Window window) = 0;
    // Returns when the dialog closes: DialogConfirmed when the user confirmed, its results then set.
    virtual std::int32_t ShowDialog(ControlRef dialog) = 0;

    virtual std::int32_t TextToInteger(const char* text) = 0;
    virtual Text IntegerToText(std::int32_t value) = 0;

    // Never returns null.
    virtual char* AllocateMemory(std::size_t size) = 0;
    // Never given null.
    virtual void ReleaseMemory(char* block) = 0;
};

// The run time that handlers use. main (or a test) installs it before anything else runs.
WindowRuntime& Runtime();
void InstallRuntime(WindowRuntime* runtime);

// A text from the run time's memory, or absent. It hands its block back to ReleaseMemory exactly once.
class Text {
public:
    Text() = default;
    static Text Adopt(char* block)
    {
        Text text;
        text.m_block = block;
        return text;
    }
    // A new block of the bytes' length plus one, holding the bytes and a terminating zero.
    static Text CopyOf(std::string_view bytes);
    Text(Text&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    Text& operator=(Text&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_block = other.m_block;
            other.m_block = nullptr;
        }
        return *this;
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { reset(); }

    // Null when absent.
    const char* get() const { return m_block; }
    bool isAbsent() const { return m_block == nullptr; }
    void reset()
    {
        if (m_block) {
            char* block = m_block;
            m_block = nullptr;
            Runtime().ReleaseMemory(block);
        }
    }

private:
    char* m_block = nullptr;
};
