#pragma once
// A window of the program on Win32: a top-level window whose client area is its layout's size at the
// window's DPI, built hidden at its stored place. Its window procedure turns what the system tells it
// into the core's reports (a size change, the user closing it) and hands each control's notification
// and each timer's wake-up to the control or timer it belongs to.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/win32/scoped_gdi.h"
#include "runtimes/win32/window_presentation.h"

#include <vector>
#include <windows.h>

class Win32Window;

// What a window asks of each control built on it; the controls themselves (win32_control.h) are built
// on the window, so the window knows them only as this.
class WindowChild {
public:
    // Moves it to its rectangle at the window's DPI, in the window's font.
    virtual void place(const Win32Window& window) = 0;
    // Gives it the window's font, or what it draws in its stead.
    virtual void fit(const Win32Window& window) = 0;
    // A notification it sent its window (WM_COMMAND).
    virtual void command(WORD) {}
    // Its window is on the screen now.
    virtual void shown() {}

    // The control whose system window this is, or null.
    static WindowChild* Of(HWND handle);

protected:
    ~WindowChild() = default;
};

class Win32Window : public CoreWindow {
public:
    // `startup` is the start-up window's system window, which a window may open beside; null for the
    // start-up window itself.
    Win32Window(RuntimeCore& core, Window window, const WindowLayout& layout, HWND startup);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void show() override;
    void hide() override;
    ClientSize clientSize() const override;
    std::int32_t state() const override;
    void setState(std::int32_t state) override;

    RuntimeCore& core() const { return m_core; }
    const WindowLayout& layout() const { return m_layout; }
    HWND handle() const { return m_handle; }
    UINT dpi() const { return m_dpi; }
    // The system's UI font at the window's DPI, which every control without a style of its own uses.
    HFONT font() const { return m_font.get(); }

    // A device context of the screen's kind, for measuring captions in the window's fonts.
    HDC measuring() const { return m_measuring; }
    // A control built on this window at its place, given the window's font now, and placed again
    // whenever the window's DPI changes, until it goes.
    void adopt(WindowChild& control);
    void forget(WindowChild& control);

private:
    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void relayout(UINT dpi);
    // In front of every ordinary window, or one of them, as the presentation asks in that state.
    void stack(bool maximised);

    RuntimeCore& m_core;
    Window m_window;
    const WindowLayout& m_layout;
    HWND m_handle = nullptr;
    HWND m_startup = nullptr; // what a window shown to an audience opens beside
    UINT m_dpi = 96;
    ScopedFont m_font;
    ScopedMemoryDC m_measuring{nullptr};
    std::vector<WindowChild*> m_controls;
    // The window state asked for before the window is shown, which showing it applies.
    int m_shownState = SW_SHOWNORMAL;
    PresentationState m_presentation;
};
