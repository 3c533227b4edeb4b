/*
 * Applies a window's presentation settings at three moments: before its creation handler, once it
 * is shown, and when it closes. In between, the message hook runs the idle pointer as a small
 * loop: a timer hides the pointer, and movement or a button press shows it and restarts the timer.
 * The hidden state and last pointer position live in the window itself, while the display request
 * is shared through one count, so showing a window must be paired with ending its presentation.
 */
#include "win32runtime/window_presentation.h"

#include "placement/window_placement.h"
#include "win32runtime/program_text.h"
#include "win32runtime/window_builder.h"

#include <vector>

namespace {

// How long the mouse stays still over a maximised window before its pointer hides.
constexpr UINT idleMilliseconds = 3000;
// The idle pointer's window timer; the grid timers' identifiers are addresses, never this small.
constexpr UINT_PTR idleTimer = 1;

// Counts the windows whose keepsAwake is set. The execution state belongs to the calling thread,
// so the request and its release must come from the same one.
int awakeHolders = 0;

ScreenRect rectOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Receives the caller's vector through the LPARAM. A monitor whose details can't be read is left
// out, and returning TRUE carries the enumeration on to the next.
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

UINT dpiAt(const ScreenRect& screen)
{
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    // Looked up on the first call and kept. If the function is absent or fails, DpiOf(nullptr)
    // supplies the answer instead.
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

// Screens are in the desktop's pixels; the stored place and size are in 96-DPI pixels of the screen.
void placeOnStartupScreen(BuiltWindow& window, const WindowLayout& layout, HWND startupWindow)
{
    std::vector<ScreenArea> screens;
    EnumDisplayMonitors(nullptr, nullptr, noteMonitor, reinterpret_cast<LPARAM>(&screens));
    if (screens.empty() || !startupWindow)
        return;
    RECT anchor{};
    GetWindowRect(startupWindow, &anchor);
    const ScreenArea& screen = screens[ScreenHolding(screens, rectOf(anchor))];
    const UINT dpi = dpiAt(screen.available);
    RECT outer{};
    GetWindowRect(window.handle, &outer);
    // Only the stored position is scaled; the size comes from the window as it stands, already in
    // pixels. Offsets start at the work area, so a left of 0 clears a taskbar docked there.
    const ScreenRect wanted{screen.available.left + Scaled(layout.rect.left, dpi),
                            screen.available.top + Scaled(layout.rect.top, dpi), outer.right - outer.left,
                            outer.bottom - outer.top};
    const ScreenRect placed = FitInside(wanted, screen.available);
    SetWindowPos(window.handle, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void showPointer(BuiltWindow& window)
{
    if (!window.pointerHidden)
        return;
    window.pointerHidden = false;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace

void PresentBeforeCreation(BuiltWindow& window, const WindowLayout& layout, HWND startupWindow)
{
    if (layout.caption.empty() && !layout.presentation.untitledTitle.empty())
        SetWindowTextW(window.handle, WideFromUtf8(layout.presentation.untitledTitle).c_str());
    if (layout.presentation.opensOnStartupScreen && startupWindow && startupWindow != window.handle)
        placeOnStartupScreen(window, layout, startupWindow);
}

void PresentWhenShown(BuiltWindow& window, const WindowLayout& layout)
{
    // The keepsAwake test stops a window shown twice from being counted twice.
    if (!layout.presentation.keepsDisplayAwakeBecause.empty() && !window.keepsAwake) {
        window.keepsAwake = true;
        // Neither the screen saver nor display power-off starts while any such window is open.
        if (awakeHolders++ == 0)
            SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
    }
    window.hidesIdlePointer = layout.presentation.hidesIdlePointer;
    if (window.hidesIdlePointer)
        SetTimer(window.handle, idleTimer, idleMilliseconds, nullptr);
}

void EndPresentation(BuiltWindow& window)
{
    // Only a holder reaches the decrement. With two holders, the first to close takes the count
    // from 2 to 1 and the request stands; the second takes it to 0, and ES_CONTINUOUS alone clears
    // it.
    if (window.keepsAwake && --awakeHolders == 0)
        SetThreadExecutionState(ES_CONTINUOUS);
    window.keepsAwake = false;
    if (window.hidesIdlePointer) {
        KillTimer(window.handle, idleTimer);
        showPointer(window);
    }
}

bool PresentationMessage(BuiltWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (!window.hidesIdlePointer)
        return false;
    if (message == WM_TIMER && wParam == idleTimer) {
        // Window timers repeat, so this one is stopped after firing once; the next movement or
        // click starts it again.
        KillTimer(window.handle, idleTimer);
        POINT pointer{};
        GetCursorPos(&pointer);
        RECT frame{};
        GetWindowRect(window.handle, &frame);
        if (IsZoomed(window.handle) && PtInRect(&frame, pointer)) {
            window.pointerHidden = true;
            SetCursor(nullptr);
        }
        result = 0;
        return true;
    }
    // Every movement over the window or its line asks it for the pointer's shape first.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        POINT pointer{};
        GetCursorPos(&pointer);
        // The shape can be asked for while the mouse is still, so positions are compared: hidden
        // at (500, 300), the pointer stays hidden there and returns at (501, 300).
        const bool moved = pointer.x != window.lastPointer.x || pointer.y != window.lastPointer.y;
        const UINT mouse = HIWORD(lParam);
        if (moved || mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) {
            window.lastPointer = pointer;
            showPointer(window);
            // Setting a timer with the same identifier replaces it, so the full wait starts over.
            SetTimer(window.handle, idleTimer, idleMilliseconds, nullptr);
        }
        // Answering TRUE keeps default handling from restoring the class cursor. A visible pointer
        // falls through, leaving its shape to that handling.
        if (window.pointerHidden) {
            SetCursor(nullptr);
            result = TRUE;
            return true;
        }
    }
    return false;
}
