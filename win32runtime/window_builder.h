#pragma once
// Builds a window from its layout table: a top-level window whose client area is the table's size,
// every control through the adapter of its kind, at its rectangle scaled by the window's DPI / 96, in
// its start state, with its event bound to its handler, chained for the keyboard in table order. Also
// the window procedure that routes a click, a timer, a size change and a close to what was bound.

#include "shell/window_layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <windows.h>

// What a control keeps beside its system window (a label's look, a timer's grid, the dialog's choice).
struct ControlState {
    virtual ~ControlState() = default;
};

struct BuiltControl {
    ControlKind kind;
    HWND handle = nullptr; // none for a timer or the font dialog
    Rect rect;             // in 96-DPI pixels of the client area
    std::unique_ptr<ControlState> state;
    EventHandler clicked = nullptr;
};

struct BuiltWindow {
    BuiltWindow() = default;
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;
    ~BuiltWindow();

    HWND handle = nullptr;
    UINT dpi = 96;
    HFONT font = nullptr; // the system's UI font at the window's DPI
    std::map<std::string, BuiltControl, std::less<>> controls;
    std::function<void()> closing;
    EventHandler resized = nullptr;
    // Set once every control exists: from then on size changes reach the handler.
    bool complete = false;
    // A window state asked for before the window is shown, which showing it applies.
    int shownState = SW_SHOWNORMAL;
    // Presentation (window_presentation.h).
    bool keepsAwake = false;
    bool hidesIdlePointer = false;
    bool pointerHidden = false;
    POINT lastPointer{-1, -1};
};

// The window is built hidden at its stored place, with every control; SizeToLayout then gives it its
// client size, which is its first size change.
std::unique_ptr<BuiltWindow> BuildWindow(const WindowLayout& layout);
void SizeToLayout(BuiltWindow& window, const WindowLayout& layout);

// Takes the window down now or, when a handler runs (perhaps one of this window's own), right after
// the outermost handler returns, so that nothing on the stack loses its object.
void RetireWindow(std::unique_ptr<BuiltWindow> window);

// Marks a handler running for RetireWindow; every call of a bound handler is inside one.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// DPI: the window's own where the system tells it (Windows 10 1607 and later), else the screen's.
UINT DpiOf(HWND window);
int Scaled(int pixels96, UINT dpi);
int Unscaled(int pixels, UINT dpi);
// A function that older Windows may lack (GetDpiForWindow and the like): its address, or null.
template <class Function> Function SystemFunction(const wchar_t* module, const char* name)
{
    HMODULE loaded = GetModuleHandleW(module);
    if (!loaded)
        return nullptr;
    // Through the generic function type, which the compiler accepts any function type from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, name)));
}

// Places a control at its rectangle for the window's DPI and gives it the window's font.
void PlaceControl(const BuiltControl& control, const BuiltWindow& window);
