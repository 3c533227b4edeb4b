#include "runtimes/win32/window_presentation.h"

#include "runtimes/core/placement/window_placement.h"
#include "runtimes/core/window_policies.h"
#include "runtimes/win32/dpi.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/system_function.h"

#include <span>
#include <vector>

namespace {

// How long the mouse stays still over a maximised window before its pointer hides.
constexpr UINT idleMilliseconds = static_cast<UINT>(pointerIdleDelay.count());
// The idle pointer's window timer; the timers' wake-ups have identifiers from 0x100 on.
constexpr UINT_PTR idleTimer = 1;

int awakeHolders = 0;

Rect rectOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

BOOL CALLBACK noteMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM screens)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        auto& list = *reinterpret_cast<std::vector<ScreenArea>*>(screens);
        const ScreenArea area{rectOf(info.rcMonitor), rectOf(info.rcWork)};
        // The primary screen first.
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            list.insert(list.begin(), area);
        else
            list.push_back(area);
    }
    return TRUE;
}

UINT dpiAt(const Rect& screen)
{
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = [] {
        LoadLibraryW(L"shcore.dll");
        return SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    }();
    UINT x = 0;
    UINT y = 0;
    const POINT centre{screen.left + screen.width / 2, screen.top + screen.height / 2};
    if (getDpiForMonitor &&
        getDpiForMonitor(MonitorFromPoint(centre, MONITOR_DEFAULTTONEAREST), 0, &x, &y) == S_OK)
        return y;
    return DpiOf(nullptr);
}

using ScreenChoice = std::size_t (*)(std::span<const ScreenArea>, Rect);

// On the screen `choose` picks beside the start-up window, at the stored offset from its available
// area. Screens are in the desktop's pixels; the stored place and size are in 96-DPI pixels of the screen.
void placeBeside(ScreenChoice choose, HWND window, const WindowLayout& layout, HWND startupWindow)
{
    std::vector<ScreenArea> screens;
    EnumDisplayMonitors(nullptr, nullptr, noteMonitor, reinterpret_cast<LPARAM>(&screens));
    if (screens.empty() || !startupWindow)
        return;
    RECT anchor{};
    GetWindowRect(startupWindow, &anchor);
    const ScreenArea& screen = screens[choose(screens, rectOf(anchor))];
    const UINT dpi = dpiAt(screen.available);
    RECT outer{};
    GetWindowRect(window, &outer);
    const Rect wanted{screen.available.left + Scaled(layout.rect.left, dpi),
                      screen.available.top + Scaled(layout.rect.top, dpi), outer.right - outer.left,
                      outer.bottom - outer.top};
    const Rect placed = FitInside(wanted, screen.available);
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void showPointer(PresentationState& state)
{
    if (!state.pointerHidden)
        return;
    state.pointerHidden = false;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace

void PresentBeforeCreation(HWND window, const WindowLayout& layout, HWND startupWindow)
{
    if (layout.caption.empty() && !layout.presentation.untitledTitle.empty())
        SetWindowTextW(window, WideFromUtf8(layout.presentation.untitledTitle).c_str());
    if (layout.presentation.opensOnStartupScreen && startupWindow && startupWindow != window)
        placeBeside(ScreenHolding, window, layout, startupWindow);
}

void PresentMaximised(HWND window, const WindowLayout& layout, HWND startupWindow)
{
    if (layout.presentation.opensOnStartupScreen && startupWindow && startupWindow != window)
        placeBeside(AudienceScreen, window, layout, startupWindow);
}

void PresentWhenShown(HWND window, PresentationState& state, const WindowLayout& layout)
{
    if (!layout.presentation.keepsDisplayAwakeBecause.empty() && !state.keepsAwake) {
        state.keepsAwake = true;
        // Neither the screen saver nor display power-off starts while any such window is open.
        if (awakeHolders++ == 0)
            SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
    }
    state.hidesIdlePointer = layout.presentation.hidesIdlePointer;
    if (state.hidesIdlePointer)
        SetTimer(window, idleTimer, idleMilliseconds, nullptr);
}

void EndPresentation(HWND window, PresentationState& state)
{
    if (state.keepsAwake && --awakeHolders == 0)
        SetThreadExecutionState(ES_CONTINUOUS);
    state.keepsAwake = false;
    if (state.hidesIdlePointer) {
        KillTimer(window, idleTimer);
        showPointer(state);
        state.hidesIdlePointer = false;
    }
}

bool PresentationMessage(HWND window, PresentationState& state, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result)
{
    if (!state.hidesIdlePointer)
        return false;
    if (message == WM_TIMER && wParam == idleTimer) {
        KillTimer(window, idleTimer);
        POINT pointer{};
        GetCursorPos(&pointer);
        RECT frame{};
        GetWindowRect(window, &frame);
        if (IsZoomed(window) && PtInRect(&frame, pointer)) {
            state.pointerHidden = true;
            SetCursor(nullptr);
        }
        result = 0;
        return true;
    }
    // Every movement over the window or its line asks it for the pointer's shape first.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        POINT pointer{};
        GetCursorPos(&pointer);
        const bool moved = pointer.x != state.lastPointer.x || pointer.y != state.lastPointer.y;
        const UINT mouse = HIWORD(lParam);
        if (moved || mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) {
            state.lastPointer = pointer;
            showPointer(state);
            SetTimer(window, idleTimer, idleMilliseconds, nullptr);
        }
        if (state.pointerHidden) {
            SetCursor(nullptr);
            result = TRUE;
            return true;
        }
    }
    return false;
}
