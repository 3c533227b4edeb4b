#include "runtimes/win32/label.h"

#include "runtimes/win32/caption_fit.h"
#include "runtimes/win32/dpi.h"
#include "runtimes/win32/font_values.h"
#include "runtimes/win32/program_text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t labelClass[] = L"CountdownLabel";

// The keys held during a press, as the program's handlers know them: the message carries Shift and
// Ctrl, and Alt is read from the keyboard's state.
std::int32_t heldKeys(WPARAM buttons)
{
    return (buttons & MK_SHIFT ? ShiftHeld : 0) | (buttons & MK_CONTROL ? ControlHeld : 0) |
           (GetKeyState(VK_MENU) < 0 ? AltHeld : 0);
}

// Static text drawn by the run time itself: the window's captions in the window's font straight onto
// the window, and a styled label (the display line) in its own font and colour, centred both ways.
class Win32Label : public Win32Control {
public:
    Win32Label(Win32Window& window, const ControlSpec& row)
        : Win32Control(window, row), m_pressed(row.onMouse)
    {
        static const bool registered = [] {
            WNDCLASSEXW info{};
            info.cbSize = sizeof info;
            info.style = CS_HREDRAW | CS_VREDRAW;
            info.lpfnWndProc = procedure;
            info.hInstance = GetModuleHandleW(nullptr);
            info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            info.lpszClassName = labelClass;
            return RegisterClassExW(&info) != 0;
        }();
        (void)registered;
        m_styled = row.style != nullptr;
        // The caption is the window text, which is what WM_GETTEXT and a screen reader read.
        adopt(createChild(labelClass, WideFromUtf8(row.caption), 0, row.style ? 0 : WS_EX_TRANSPARENT));
    }

    void showCaption(std::string_view text) override
    {
        SetWindowTextW(m_handle, WideFromProgramText(text).c_str());
        if (!m_styled)
            fit(m_window);
        InvalidateRect(m_handle, nullptr, FALSE);
    }
    void applyLook(const LabelLook& look) override
    {
        m_font = LogFontOf(look);
        m_colour = ColourFromValue(look.colour);
        // The font is made again when next drawn.
        m_drawnFont.reset();
        InvalidateRect(m_handle, nullptr, FALSE);
    }
    void resize(std::int32_t width, std::int32_t height) override
    {
        m_rect.width = width;
        m_rect.height = height;
        const UINT dpi = m_window.dpi();
        SetWindowPos(m_handle, nullptr, 0, 0, Scaled(m_rect.width, dpi), Scaled(m_rect.height, dpi),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* label = static_cast<Win32Label*>(Of(handle));
        if (!label)
            return DefWindowProcW(handle, message, wParam, lParam);
        switch (message) {
        case WM_PAINT:
            label->paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFONT:
            label->m_windowFont = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam))
                InvalidateRect(handle, nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(label->drawnFont());
        case WM_SIZE:
            InvalidateRect(handle, nullptr, FALSE);
            return 0;
        // The primary button only (the system swaps the buttons for a left hand); the others do nothing.
        case WM_LBUTTONDOWN:
            label->m_window.core().deliverMouse(label->m_pressed, static_cast<std::int16_t>(LOWORD(lParam)),
                                                static_cast<std::int16_t>(HIWORD(lParam)), heldKeys(wParam));
            return 0;
        default:
            return DefWindowProcW(handle, message, wParam, lParam);
        }
    }

    void fit(const Win32Window& window) override
    {
        Win32Control::fit(window);
        if (m_styled)
            return;
        const UINT dpi = window.dpi();
        ScopedFont fitted = FittedFont(window.measuring(), window.font(), WindowText(m_handle),
                                       {Scaled(m_rect.width, dpi), Scaled(m_rect.height, dpi)});
        std::swap(m_fitted, fitted);
        InvalidateRect(m_handle, nullptr, FALSE);
    }

    HFONT drawnFont()
    {
        if (!m_styled)
            return m_fitted ? m_fitted.get() : m_windowFont;
        const UINT dpi = m_window.dpi();
        if (!m_drawnFont || m_drawnDpi != dpi) {
            m_drawnFont.reset(CreateFontAt(m_font, dpi));
            m_drawnDpi = dpi;
        }
        return m_drawnFont.get();
    }

    void paint()
    {
        const ScopedPaint screen(m_handle);
        RECT client{};
        GetClientRect(m_handle, &client);
        const std::wstring text = WindowText(m_handle);
        if (!m_styled) {
            // The window's own captions never change: drawn straight onto whatever lies beneath them.
            const ScopedSelect font(screen, drawnFont());
            SetBkMode(screen, TRANSPARENT);
            SetTextColor(screen, m_colour);
            DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &client,
                      DT_WORDBREAK | DT_NOPREFIX);
            return;
        }
        // Drawn off screen and copied in one go, so that a refresh never shows the label blank.
        const ScopedMemoryDC dc(screen);
        const ScopedBitmap bitmap(
            CreateCompatibleBitmap(screen, std::max(1L, client.right), std::max(1L, client.bottom)));
        const ScopedSelect selectedBitmap(dc, bitmap.get());
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        const ScopedSelect font(dc, drawnFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, m_colour);
        // Centred both ways: the wrapped lines are measured first.
        const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_CENTER;
        RECT area = client;
        RECT measured = client;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
        const LONG height = measured.bottom - measured.top;
        if (height < client.bottom)
            area.top = (client.bottom - height) / 2;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
        BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    }

    MouseHandler m_pressed;
    bool m_styled = false;
    LOGFONTW m_font{}; // at 96 DPI
    COLORREF m_colour = RGB(0, 0, 0);
    HFONT m_windowFont = nullptr; // the window's, for a label without a style
    ScopedFont m_fitted;          // smaller, where the window's does not fit its caption
    ScopedFont m_drawnFont;
    UINT m_drawnDpi = 0;
};

} // namespace

std::unique_ptr<Win32Control> BuildLabel(Win32Window& window, const ControlSpec& row)
{
    return std::make_unique<Win32Label>(window, row);
}
