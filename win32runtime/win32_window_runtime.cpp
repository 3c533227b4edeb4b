#include "win32runtime/win32_window_runtime.h"

#include "engine/number_text.h"
#include "shell/program_text.h"
#include "win32runtime/controls.h"
#include "win32runtime/font_dialog.h"
#include "win32runtime/program_text.h"
#include "win32runtime/window_presentation.h"

#include <cstdio>
#include <utility>

Win32WindowRuntime::Win32WindowRuntime(WindowLayouts layouts) : m_layouts(layouts) {}

Win32WindowRuntime::~Win32WindowRuntime()
{
    for (Window window : allWindows)
        tearDown(window);
    runCleanup();
}

HWND Win32WindowRuntime::handle(Window window) const
{
    return built(window) ? built(window)->handle : nullptr;
}

HWND Win32WindowRuntime::handle(ControlRef ref) const
{
    const BuiltControl* control = find(ref);
    return control ? control->handle : nullptr;
}

BuiltControl* Win32WindowRuntime::find(ControlRef ref) const
{
    BuiltWindow* window = built(ref.window);
    if (!window)
        return nullptr;
    const auto found = window->controls.find(ref.control);
    if (found == window->controls.end()) {
        std::fprintf(stderr, "countdown: no control named %.*s\n", static_cast<int>(ref.control.size()),
                     ref.control.data());
        return nullptr;
    }
    return &found->second;
}

void Win32WindowRuntime::RunMessageLoop()
{
    // The start-up window may have been closed before the loop began; then there is nothing to run.
    if (!m_loopEnded) {
        m_loopRunning = true;
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // Tab, Shift+Tab and the arrow keys move between the controls of the window in front.
            HWND front = GetAncestor(message.hwnd, GA_ROOT);
            if (front && IsDialogMessageW(front, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        m_loopRunning = false;
    }
    // No handler may run once the loop has ended.
    for (Window window : allWindows)
        tearDown(window);
}

void Win32WindowRuntime::endMessageLoop()
{
    m_loopEnded = true;
    if (m_loopRunning)
        PostQuitMessage(0);
}

void Win32WindowRuntime::ExitProgram(int code)
{
    m_exitCode = code;
    runCleanup();
}

void Win32WindowRuntime::RegisterCleanup(CleanupRoutine routine)
{
    m_cleanup = routine;
}

void Win32WindowRuntime::runCleanup()
{
    if (CleanupRoutine routine = std::exchange(m_cleanup, nullptr))
        routine();
}

void Win32WindowRuntime::OpenWindow(Window window)
{
    if (built(window))
        return;
    m_windows[IndexOf(window)] = BuildWindow(m_layouts[window]);
    BuiltWindow* opened = built(window);
    opened->closing = [this, window, opened] {
        if (built(window) == opened)
            CloseWindow(window);
    };
    SizeToLayout(*opened, m_layouts[window]);
    const std::optional<Window> startup = startupWindow();
    PresentBeforeCreation(*opened, m_layouts[window], startup ? handle(*startup) : nullptr);
    if (EventHandler created = m_layouts[window].onCreate) {
        HandlerScope running;
        created();
    }
    // The creation handler may have closed the window again.
    if (built(window) != opened)
        return;
    ShowWindow(opened->handle, opened->shownState);
    PresentWhenShown(*opened, m_layouts[window]);
    // The keyboard starts at the first control that takes it.
    if (HWND first = GetNextDlgTabItem(opened->handle, nullptr, FALSE))
        SetFocus(first);
}

void Win32WindowRuntime::closeWindow(Window window)
{
    tearDown(window);
}

void Win32WindowRuntime::tearDown(Window window)
{
    // Everything chosen for this window goes with it; the next open builds it anew from its table.
    RetireWindow(std::move(m_windows[IndexOf(window)]));
}

// Properties: a window's own size and state, and each control's through the adapter of its kind.
// Reads from a window that is not open give 0 or an absent text; writes to it are ignored.

namespace {

std::int32_t readWindow(const BuiltWindow& window, Property property)
{
    RECT client{};
    GetClientRect(window.handle, &client);
    switch (property) {
    case Property::Width:
        return Unscaled(client.right, window.dpi);
    case Property::Height:
        return Unscaled(client.bottom, window.dpi);
    case Property::WindowState:
        if (!IsWindowVisible(window.handle))
            return window.shownState == SW_SHOWMAXIMIZED   ? MaximisedState
                   : window.shownState == SW_SHOWMINIMIZED ? MinimisedState
                                                           : NormalState;
        return IsZoomed(window.handle)   ? MaximisedState
               : IsIconic(window.handle) ? MinimisedState
                                         : NormalState;
    default:
        return 0;
    }
}

void writeWindow(BuiltWindow& window, Property property, std::int32_t value)
{
    if (property != Property::WindowState)
        return;
    // Full screen is the maximised window, with its frame and the task bar in sight.
    const int shown = value == MaximisedState  ? SW_SHOWMAXIMIZED
                      : value == MinimisedState ? SW_SHOWMINIMIZED
                                                : SW_SHOWNORMAL;
    if (IsWindowVisible(window.handle))
        ShowWindow(window.handle, value == NormalState ? SW_RESTORE : shown);
    else
        window.shownState = shown;
}

} // namespace

std::int32_t Win32WindowRuntime::ReadProperty(ControlRef ref, Property property, FontField field)
{
    if (ref.control.empty())
        return built(ref.window) ? readWindow(*built(ref.window), property) : 0;
    const BuiltControl* control = find(ref);
    return control ? AdapterOf(control->kind).read(*control, property, field) : 0;
}

Text Win32WindowRuntime::ReadTextProperty(ControlRef ref, Property property, FontField field)
{
    const BuiltControl* control = ref.control.empty() ? nullptr : find(ref);
    if (!control)
        return {};
    const std::optional<std::wstring> text = AdapterOf(control->kind).readText(*control, property, field);
    if (!text)
        return {};
    return Text::CopyOf(ProgramTextFromWide(*text));
}

void Win32WindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, std::int32_t value)
{
    if (ref.control.empty()) {
        if (BuiltWindow* window = built(ref.window))
            writeWindow(*window, property, value);
        return;
    }
    if (BuiltControl* control = find(ref))
        AdapterOf(control->kind).write(*control, property, field, value);
}

void Win32WindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, const char* text)
{
    BuiltControl* control = ref.control.empty() ? nullptr : find(ref);
    if (control)
        AdapterOf(control->kind).writeText(*control, property, field, WideFromProgramText(text));
}

std::int32_t Win32WindowRuntime::ShowDialog(ControlRef ref)
{
    BuiltControl* control = find(ref);
    if (!control || control->kind != ControlKind::FontDialog)
        return 0;
    // The window may close while the dialog is open; its choice stays until the dialog has returned.
    HandlerScope running;
    // Modal over every window of the program, not only its own: the settings stay as they are while
    // the user chooses.
    std::array<HWND, windowCount> disabled{};
    for (Window other : allWindows)
        if (other != ref.window && built(other) && IsWindowEnabled(built(other)->handle)) {
            disabled[IndexOf(other)] = built(other)->handle;
            EnableWindow(built(other)->handle, FALSE);
        }
    const std::int32_t result =
        ShowFontDialog(*static_cast<FontChoice*>(control->state.get()), handle(ref.window));
    for (HWND window : disabled)
        if (window && IsWindow(window))
            EnableWindow(window, TRUE);
    return result;
}

std::int32_t Win32WindowRuntime::TextToInteger(const char* text)
{
    return ParseInteger(DecodeProgramText(text ? text : ""));
}

Text Win32WindowRuntime::IntegerToText(std::int32_t value)
{
    return Text::CopyOf(FormatInteger(value).view());
}
