#include "runtimes/win32/win32_window_runtime.h"

#include "runtimes/win32/controls.h"
#include "runtimes/win32/font_dialog.h"
#include "runtimes/win32/win32_timer_wake_up.h"
#include "runtimes/win32/win32_window.h"

Win32WindowRuntime::Win32WindowRuntime(WindowLayouts layouts) : RuntimeCore(layouts) {}

Win32WindowRuntime::~Win32WindowRuntime()
{
    closeAllWindows();
}

HWND Win32WindowRuntime::handle(Window window) const
{
    const Win32Window* built = builtWindowAs<Win32Window>(window);
    return built ? built->handle() : nullptr;
}

HWND Win32WindowRuntime::handle(ControlRef ref) const
{
    const Win32Control* control = builtControlAs<Win32Control>(ref);
    return control ? control->handle() : nullptr;
}

std::unique_ptr<CoreWindow> Win32WindowRuntime::buildWindow(Window window, const WindowLayout& layout)
{
    const std::optional<Window> startup = startupWindow();
    return std::make_unique<Win32Window>(*this, window, layout, startup ? handle(*startup) : nullptr);
}

std::unique_ptr<CoreControl> Win32WindowRuntime::buildControl(Window, CoreWindow& built,
                                                              const ControlSpec& row)
{
    return BuildControl(builtWindowAs<Win32Window>(built), row);
}

std::unique_ptr<TimerWakeUp> Win32WindowRuntime::makeWakeUp(CoreWindow& built, std::function<void()> woke)
{
    return std::make_unique<Win32TimerWakeUp>(builtWindowAs<Win32Window>(built).handle(), std::move(woke));
}

void Win32WindowRuntime::runLoop()
{
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the arrow keys move between the controls of the window in front.
        HWND front = GetAncestor(message.hwnd, GA_ROOT);
        if (front && IsDialogMessageW(front, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32WindowRuntime::quitLoop()
{
    PostQuitMessage(0);
}

std::optional<LabelLook> Win32WindowRuntime::runFontDialog(Window window, CoreControl& dialog,
                                                           const LabelLook& start)
{
    // Modal over every window of the program, not only its own: the settings stay as they are while
    // the user chooses.
    std::array<HWND, windowCount> disabled{};
    for (Window other : allWindows)
        if (HWND otherHandle = other != window ? handle(other) : nullptr;
            otherHandle && IsWindowEnabled(otherHandle)) {
            disabled[IndexOf(other)] = otherHandle;
            EnableWindow(otherHandle, FALSE);
        }
    std::optional<LabelLook> result = builtControlAs<Win32FontDialog>(dialog).show(start);
    for (HWND other : disabled)
        if (other && IsWindow(other))
            EnableWindow(other, TRUE);
    return result;
}
