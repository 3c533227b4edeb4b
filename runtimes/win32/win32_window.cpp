#include "runtimes/win32/win32_window.h"

#include "runtimes/core/placement/window_stacking.h"
#include "runtimes/win32/dpi.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/system_function.h"
#include "runtimes/win32/win32_timer_wake_up.h"

#include <algorithm>

namespace {

constexpr wchar_t windowClass[] = L"CountdownWindow";
// Posted by showing the window: what can wait until the window is on the screen comes then.
constexpr UINT shownMessage = WM_APP + 2;
// WM_POINTERACTIVATE, from Windows 8 on: a touch or a pen asks an inactive window, before its press,
// whether to activate it, as WM_MOUSEACTIVATE does for the mouse. Its hit-test value is the high word of
// wParam.
constexpr UINT pointerActivateMessage = 0x024B;

HFONT uiFont(UINT dpi)
{
    // The system's message font, which Windows reports at the screen's DPI.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfMessageFont.lfHeight =
        MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(DpiOf(nullptr)));
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

HICON appIcon(int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"APPICON", IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), 0));
}

// The window's size around a client area of the layout's size at `dpi`.
SIZE outerSize(DWORD style, DWORD exStyle, const Rect& client, UINT dpi)
{
    RECT rect{0, 0, Scaled(client.width, dpi), Scaled(client.height, dpi)};
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = SystemFunction<AdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjustForDpi)
        adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

Win32Window::Win32Window(RuntimeCore& core, Window window, const WindowLayout& layout, HWND startup)
    : m_core(core), m_window(window), m_layout(layout), m_startup(startup)
{
    static const bool registered = [] {
        WNDCLASSEXW info{};
        info.cbSize = sizeof info;
        info.lpfnWndProc = procedure;
        info.hInstance = GetModuleHandleW(nullptr);
        info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        // Both sizes from the icon's own images: left to derive the small one, the system scales the
        // large one down, which costs more than loading it and looks worse.
        info.hIcon = appIcon(SM_CXICON, SM_CYICON);
        info.hIconSm = appIcon(SM_CXSMICON, SM_CYSMICON);
        info.lpszClassName = windowClass;
        return RegisterClassExW(&info) != 0;
    }();
    (void)registered;

    const DWORD style =
        (layout.resizable ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX) |
        WS_CLIPCHILDREN;
    // Built at its size for the screen's DPI, which is the window's own unless it opens on a screen
    // of another scale; then it is sized again.
    const UINT screenDpi = DpiOf(nullptr);
    const SIZE outer = outerSize(style, 0, layout.rect, screenDpi);
    m_handle = CreateWindowExW(0, windowClass, WideFromUtf8(layout.caption).c_str(), style,
                               Scaled(layout.rect.left, screenDpi), Scaled(layout.rect.top, screenDpi),
                               outer.cx, outer.cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_dpi = DpiOf(m_handle);
    m_font.reset(uiFont(m_dpi));
    if (m_dpi != screenDpi) {
        const SIZE scaled = outerSize(style, 0, layout.rect, m_dpi);
        SetWindowPos(m_handle, nullptr, 0, 0, scaled.cx, scaled.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PresentBeforeCreation(m_handle, layout, startup);
}

Win32Window::~Win32Window()
{
    EndPresentation(m_handle, m_presentation);
    // Nothing reaches this object any more while the system window and its children go.
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
    DestroyWindow(m_handle);
}

void Win32Window::show()
{
    stack(m_shownState == SW_SHOWMAXIMIZED);
    // Of normal size, a window that leaves the keyboard alone opens without taking it: whoever had it
    // (the settings window, or a slide show) keeps it. Windows has no way to show a window maximised
    // without activating it, and maximised it is the room's whole picture, an ordinary window.
    const bool activates = !LeavesKeyboardAlone(m_layout.presentation) || m_shownState != SW_SHOWNORMAL;
    ShowWindow(m_handle, activates ? m_shownState : SW_SHOWNOACTIVATE);
    PresentWhenShown(m_handle, m_presentation, m_layout);
    // Focusing a control of an inactive window would activate it.
    if (HWND first = GetNextDlgTabItem(m_handle, nullptr, FALSE); first && activates)
        SetFocus(first);
    PostMessageW(m_handle, shownMessage, 0, 0);
}

void Win32Window::stack(bool maximised)
{
    const bool inFront = StaysInFront(m_layout.presentation, maximised);
    if (inFront == ((GetWindowLongPtrW(m_handle, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0))
        return;
    // A topmost window stays above every ordinary one, a full-screen slide show's included, whichever
    // of them has the keyboard.
    SetWindowPos(m_handle, inFront ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::hide()
{
    EndPresentation(m_handle, m_presentation);
    ShowWindow(m_handle, SW_HIDE);
}

ClientSize Win32Window::clientSize() const
{
    RECT client{};
    GetClientRect(m_handle, &client);
    return {Unscaled(client.right, m_dpi), Unscaled(client.bottom, m_dpi)};
}

std::int32_t Win32Window::state() const
{
    if (!IsWindowVisible(m_handle))
        return m_shownState == SW_SHOWMAXIMIZED   ? MaximisedState
               : m_shownState == SW_SHOWMINIMIZED ? MinimisedState
                                                  : NormalState;
    return IsZoomed(m_handle) ? MaximisedState : IsIconic(m_handle) ? MinimisedState : NormalState;
}

void Win32Window::setState(std::int32_t state)
{
    // Maximised keeps the frame and the task bar in sight.
    const int shown = state == MaximisedState   ? SW_SHOWMAXIMIZED
                      : state == MinimisedState ? SW_SHOWMINIMIZED
                                                : SW_SHOWNORMAL;
    if (IsWindowVisible(m_handle)) {
        ShowWindow(m_handle, state == NormalState ? SW_RESTORE : shown);
        return;
    }
    if (state == MaximisedState)
        PresentMaximised(m_handle, m_layout, m_startup);
    m_shownState = shown;
}

WindowChild* WindowChild::Of(HWND handle)
{
    return handle ? reinterpret_cast<WindowChild*>(GetWindowLongPtrW(handle, GWLP_USERDATA)) : nullptr;
}

void Win32Window::adopt(WindowChild& control)
{
    m_controls.push_back(&control);
    control.fit(*this);
}

void Win32Window::forget(WindowChild& control)
{
    std::erase(m_controls, &control);
}

void Win32Window::relayout(UINT dpi)
{
    m_dpi = dpi;
    ScopedFont previous = std::exchange(m_font, ScopedFont(uiFont(dpi)));
    for (WindowChild* control : m_controls)
        control->place(*this);
}

LRESULT CALLBACK Win32Window::procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(handle, message, wParam, lParam);
    if (LRESULT result = 0;
        PresentationMessage(handle, window->m_presentation, message, wParam, lParam, result))
        return result;
    // What the core is told may close this window: nothing of it is used after a report.
    return window->handleMessage(message, wParam, lParam);
}

LRESULT Win32Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The user closing it, by its close button, Alt+F4 or the task bar.
        m_core.closedByUser(m_window);
        return 0;
    case WM_SIZE:
        // A minimised window keeps its layout and its place in front for when it comes back.
        if (wParam != SIZE_MINIMIZED) {
            // Maximised or restored, by the program or by its frame.
            stack(wParam == SIZE_MAXIMIZED);
            m_core.windowResized(m_window);
        }
        return 0;
    case WM_MOUSEACTIVATE:
    case pointerActivateMessage: {
        // A press or a tap on the line of a window that leaves the keyboard alone does not activate it:
        // the keyboard stays with the slide show, and the font dialog the press opens has it only while
        // it is open. A press on the frame activates the window as usual.
        const WORD hit = message == WM_MOUSEACTIVATE ? LOWORD(lParam) : HIWORD(wParam);
        if (LeavesKeyboardAlone(m_layout.presentation) && hit == HTCLIENT)
            return MA_NOACTIVATE;
        return DefWindowProcW(m_handle, message, wParam, lParam);
    }
    case shownMessage:
        for (WindowChild* control : m_controls)
            control->shown();
        return 0;
    case WM_COMMAND:
        if (WindowChild* control = WindowChild::Of(reinterpret_cast<HWND>(lParam)))
            control->command(HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (!Win32TimerWakeUp::Woke(m_handle, wParam))
            KillTimer(m_handle, wParam);
        return 0;
    case WM_CTLCOLOREDIT: {
        // Edit boxes are white with black text whatever the desktop's colours.
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Controls on the window draw no background of their own over the window's.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    case WM_DPICHANGED: {
        // Moved to a screen of another scale: the whole layout follows, at the place Windows suggests.
        relayout(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_handle, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        return DefWindowProcW(m_handle, message, wParam, lParam);
    }
}
