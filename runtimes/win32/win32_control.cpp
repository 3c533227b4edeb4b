#include "runtimes/win32/win32_control.h"

#include "runtimes/win32/dpi.h"

std::wstring WindowText(HWND handle)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

Win32Control::~Win32Control()
{
    if (m_handle) {
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        m_window.forget(*this);
    }
}

void Win32Control::adopt(HWND handle)
{
    m_handle = handle;
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<WindowChild*>(this)));
    m_window.adopt(*this);
}

void Win32Control::place(const Win32Window& window)
{
    if (!m_handle)
        return;
    const UINT dpi = window.dpi();
    MoveWindow(m_handle, Scaled(m_rect.left, dpi), Scaled(m_rect.top, dpi), Scaled(m_rect.width, dpi),
               Scaled(m_rect.height, dpi), TRUE);
    fit(window);
}

void Win32Control::fit(const Win32Window& window)
{
    SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(window.font()), FALSE);
}

HWND Win32Control::createChild(const wchar_t* systemClass, const std::wstring& caption, DWORD style,
                               DWORD exStyle) const
{
    const UINT dpi = m_window.dpi();
    return CreateWindowExW(exStyle, systemClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
                           Scaled(m_rect.left, dpi), Scaled(m_rect.top, dpi), Scaled(m_rect.width, dpi),
                           Scaled(m_rect.height, dpi), m_window.handle(), nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}
