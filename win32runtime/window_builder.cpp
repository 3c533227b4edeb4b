/*
 * Turns a layout table into a live top-level window and routes its messages to the bound handlers.
 * BuildWindow creates the system window, stores the BuiltWindow's address in it and builds the
 * controls; SizeToLayout must follow, since size changes are held back until then. The window
 * procedure finds its object through that address and looks up the control or timer a message
 * names. Handlers run inside a HandlerScope, whose shared count tells RetireWindow whether to
 * destroy a window at once or park it until the outermost scope ends.
 */
#include "win32runtime/window_builder.h"

#include "win32runtime/controls.h"
#include "win32runtime/grid_timer.h"
#include "win32runtime/program_text.h"
#include "win32runtime/window_presentation.h"

#include <utility>
#include <vector>

namespace {

constexpr wchar_t windowClass[] = L"CountdownWindow";

int runningHandlers = 0;
std::vector<std::unique_ptr<BuiltWindow>> retired;

// Null until BuildWindow has stored the pointer and again once the destructor has cleared it;
// messages in those spans get the system's default handling.
BuiltWindow* windowOf(HWND handle)
{
    return reinterpret_cast<BuiltWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

BuiltControl* controlWithHandle(BuiltWindow& window, HWND handle)
{
    // Timers and the font dialog have no handle, so without the null test a WM_COMMAND whose
    // lParam is 0 would match one of them.
    for (auto& [name, control] : window.controls)
        if (control.handle && control.handle == handle)
            return &control;
    return nullptr;
}

// A timer's id is its object's address, yet it is compared and not cast back, so a WM_TIMER with a
// foreign id gives null.
GridTimer* timerWithId(BuiltWindow& window, UINT_PTR id)
{
    for (auto& [name, control] : window.controls)
        if (control.kind == ControlKind::Timer) {
            GridTimer& timer = static_cast<TimerState*>(control.state.get())->timer;
            if (timer.id() == id)
                return &timer;
        }
    return nullptr;
}

HFONT uiFont(UINT dpi)
{
    // The system's message font, which Windows reports at the screen's DPI.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HDC screen = GetDC(nullptr);
    const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // With the screen at 96 DPI, a height of -12 becomes -18 for a window at 144.
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), screenDpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

void relayout(BuiltWindow& window, UINT dpi)
{
    window.dpi = dpi;
    // The old font is deleted only after PlaceControl has given the controls the new one, because
    // a control goes on drawing with the font that WM_SETFONT named.
    HFONT old = std::exchange(window.font, uiFont(dpi));
    for (const auto& [name, control] : window.controls)
        PlaceControl(control, window);
    if (old)
        DeleteObject(old);
}

SIZE outerSize(HWND handle, int clientWidth, int clientHeight, UINT dpi)
{
    RECT rect{0, 0, clientWidth, clientHeight};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_EXSTYLE));
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = SystemFunction<AdjustForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjustForDpi)
        adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    // Adjusting moves left and top below zero: a client 400 wide with borders of 8 runs from -8 to
    // 408, so 416 wide.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    BuiltWindow* window = windowOf(handle);
    if (!window)
        return DefWindowProcW(handle, message, wParam, lParam);
    if (LRESULT result = 0; PresentationMessage(*window, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_CLOSE:
        // The user closing it, by its close button, Alt+F4 or the task bar.
        if (window->closing) {
            // Closing may retire this very window; the scope keeps it, and the std::function being
            // run, alive until the call is over.
            HandlerScope running;
            window->closing();
        }
        // DefWindowProcW would destroy the window here; returning 0 leaves that to RetireWindow.
        return 0;
    case WM_SIZE:
        // Minimising reports a client area of 0 by 0, so it is kept from the handler.
        if (window->complete && window->resized && wParam != SIZE_MINIMIZED) {
            HandlerScope running;
            window->resized();
        }
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            if (BuiltControl* control = controlWithHandle(*window, reinterpret_cast<HWND>(lParam)))
                if (control->clicked) {
                    HandlerScope running;
                    control->clicked();
                }
        return 0;
    case WM_TIMER:
        if (GridTimer* timer = timerWithId(*window, wParam)) {
            HandlerScope running;
            timer->deliverOwed();
        }
        return 0;
    case WM_CTLCOLOREDIT: {
        // Edit boxes are white with black text whatever the desktop's colours.
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // Check boxes draw no background of their own: a wrapped caption may run on over the space
        // below, which another control's box may cover.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
    case WM_DPICHANGED: {
        // Moved to a screen of another scale: the whole layout follows, at the place Windows suggests.
        relayout(*window, HIWORD(wParam));
        // relayout has stored the new DPI by now, so a WM_SIZE from this move finds the new scale.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        return DefWindowProcW(handle, message, wParam, lParam);
    }
}

void registerWindowClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClassInfo{};
        windowClassInfo.cbSize = sizeof windowClassInfo;
        windowClassInfo.lpfnWndProc = windowProcedure;
        windowClassInfo.hInstance = GetModuleHandleW(nullptr);
        windowClassInfo.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClassInfo.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClassInfo.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"APPICON");
        windowClassInfo.lpszClassName = windowClass;
        return RegisterClassExW(&windowClassInfo) != 0;
    }();
    (void)registered;
}

} // namespace

BuiltWindow::~BuiltWindow()
{
    if (handle) {
        // Nothing reaches this object any more while the system window goes. Its controls' states
        // outlive their system windows, which may still be told that they are going.
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
    // Members are otherwise destroyed after this body, so clearing here is what makes the states
    // go before the font.
    controls.clear();
    if (font)
        DeleteObject(font);
}

HandlerScope::HandlerScope()
{
    ++runningHandlers;
}

// When a click handler opens a dialog the count goes to 1, then 2; a window closed inside the
// dialog is parked, survives the drop to 1 and is destroyed at 0.
HandlerScope::~HandlerScope()
{
    if (--runningHandlers == 0)
        retired.clear();
}

// Does nothing for a window that is not open. Hiding comes before the choice below, so a window
// whose destruction waits already looks closed while the handler runs on.
void RetireWindow(std::unique_ptr<BuiltWindow> window)
{
    if (!window)
        return;
    for (auto& [name, control] : window->controls)
        AdapterOf(control.kind).close(control);
    EndPresentation(*window);
    ShowWindow(window->handle, SW_HIDE);
    if (runningHandlers == 0)
        window.reset();
    else
        retired.push_back(std::move(window));
}

UINT DpiOf(HWND handle)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    // A 0 from the system, its answer for an invalid handle, falls through to the screen's DPI, as
    // does the null that BuildWindow passes.
    if (getDpiForWindow && handle)
        if (const UINT dpi = getDpiForWindow(handle))
            return dpi;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

// MulDiv rounds to the nearest pixel: 75 at 120 DPI is 93.75, so 94, and Unscaled turns 94 (75.2)
// back into 75.
int Scaled(int pixels96, UINT dpi)
{
    return MulDiv(pixels96, static_cast<int>(dpi), 96);
}

int Unscaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, 96, static_cast<int>(dpi));
}

void PlaceControl(const BuiltControl& control, const BuiltWindow& window)
{
    if (!control.handle)
        return;
    const UINT dpi = window.dpi;
    // Set before a check box is fitted, so the control already has its new font then.
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(window.font), FALSE);
    const int width = Scaled(control.rect.width, dpi);
    int height = Scaled(control.rect.height, dpi);
    if (control.kind == ControlKind::CheckBox)
        height = FitCheckBoxCaption(control.handle, width, height);
    MoveWindow(control.handle, Scaled(control.rect.left, dpi), Scaled(control.rect.top, dpi), width, height,
               TRUE);
}

std::unique_ptr<BuiltWindow> BuildWindow(const WindowLayout& layout)
{
    registerWindowClass();
    auto built = std::make_unique<BuiltWindow>();
    const DWORD style =
        layout.resizable ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const UINT screenDpi = DpiOf(nullptr);
    const std::wstring caption = WideFromUtf8(layout.caption);
    HWND handle = CreateWindowExW(0, windowClass, caption.c_str(), style | WS_CLIPCHILDREN,
                                  Scaled(layout.rect.left, screenDpi), Scaled(layout.rect.top, screenDpi), 0,
                                  0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    built->handle = handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(built.get()));
    // DPI and font must be in place before the loop, since PlaceControl reads both.
    built->dpi = DpiOf(handle);
    built->font = uiFont(built->dpi);

    // Created in table order, which is also the order the Tab key follows.
    for (const ControlSpec& row : layout.controls) {
        const ControlAdapter& adapter = AdapterOf(row.kind);
        BuiltControl control{
            .kind = row.kind, .handle = nullptr, .rect = row.rect, .state = nullptr, .clicked = nullptr};
        adapter.build(control, handle, row);
        adapter.bind(control, row);
        PlaceControl(control, *built);
        // The map sorts by name, so later walks over the controls need not follow the table; the
        // Tab order rests on creation order.
        built->controls.emplace(std::string(row.name), std::move(control));
    }

    return built;
}

void SizeToLayout(BuiltWindow& window, const WindowLayout& layout)
{
    const SIZE outer = outerSize(window.handle, Scaled(layout.rect.width, window.dpi),
                                 Scaled(layout.rect.height, window.dpi), window.dpi);
    // Handler and flag are set before SetWindowPos, whose WM_SIZE would otherwise be dropped. A
    // layout of 400 by 300 at 144 DPI asks for a client of 600 by 450, plus the frame.
    window.resized = layout.onResize;
    window.complete = true;
    SetWindowPos(window.handle, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
