#pragma once
// The controls of a window on Win32, one class per kind: each builds its system window from its row,
// routes its own notifications (a click, a press, a typed character) to the core, reads and writes its
// properties, and places itself at its rectangle for the window's DPI. The core dispatches every
// property to the control's kind; a property that a kind does not have reads as 0 and ignores writes.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"
#include "runtimes/win32/window_builder.h"

#include <memory>
#include <string>
#include <windows.h>

class Win32Control : public CoreControl {
public:
    // Its system window goes with its window's; from now on nothing reaches this object through it.
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    // Null for a control that is never shown (the font dialog).
    HWND handle() const { return m_handle; }
    // Moves it to its rectangle at the window's DPI, in the window's font.
    void place(const Win32Window& window);
    // Gives it the window's font, or what it draws in its stead.
    virtual void fit(const Win32Window& window);
    // A notification it sent its window (WM_COMMAND).
    virtual void command(WORD) {}
    // Its window is on the screen now.
    virtual void shown() {}

    // The control whose system window this is, or null.
    static Win32Control* Of(HWND handle);

protected:
    Win32Control(Win32Window& window, const ControlSpec& row) : m_window(window), m_rect(row.rect) {}
    // Takes the system window built at its place and gives it its font; its notifications come here
    // from now on.
    void adopt(HWND handle);
    // Builds the system window of a control at its rectangle on the window.
    HWND createChild(const wchar_t* systemClass, const std::wstring& caption, DWORD style,
                     DWORD exStyle) const;

    Win32Window& m_window;
    Rect m_rect; // in 96-DPI pixels of the client area
    HWND m_handle = nullptr;
};

// The control of the row's kind, built on the window, in its start state, with its event bound. Called
// in table order, which is also the order the Tab key follows. Not for a timer, which the core keeps.
std::unique_ptr<Win32Control> BuildControl(Win32Window& window, const ControlSpec& row);

// The text of a system window.
std::wstring WindowText(HWND handle);
