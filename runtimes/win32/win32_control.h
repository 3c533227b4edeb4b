#pragma once
// What every control on Win32 shares: its system window, built at its row's rectangle for the window's
// DPI and placed again when the DPI changes, in the window's font. Each kind derives from it
// (controls.h, label.h, font_dialog.h) and routes its own notifications to the core.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"
#include "runtimes/win32/win32_window.h"

#include <string>
#include <windows.h>

class Win32Control : public CoreControl, public WindowChild {
public:
    // Its system window goes with its window's; from now on nothing reaches this object through it.
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    // Null for a control that is never shown (the font dialog).
    HWND handle() const { return m_handle; }
    void place(const Win32Window& window) override;
    void fit(const Win32Window& window) override;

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

// The text of a system window.
std::wstring WindowText(HWND handle);
