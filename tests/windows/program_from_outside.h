#pragma once
// countdown.exe started and found from a second program, as the tests, the screenshots, the long run
// and the start-up benchmark drive it through window messages.

#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace program_from_outside {

// The window's text as the window gives it: also a control's of another process, which GetWindowText
// does not ask for.
inline std::wstring TextOf(HWND window)
{
    wchar_t text[4096] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

inline std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

// The children of that system class, in creation order: the table's order.
inline std::vector<HWND> ChildrenOf(HWND parent, const wchar_t* systemClass)
{
    std::vector<HWND> found;
    for (HWND control = GetWindow(parent, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        if (ClassOf(control) == systemClass)
            found.push_back(control);
    return found;
}

// The index-th child of that system class; null if there are fewer.
inline HWND ChildOf(HWND parent, const wchar_t* systemClass, std::size_t index)
{
    const std::vector<HWND> children = ChildrenOf(parent, systemClass);
    return index < children.size() ? children[index] : nullptr;
}

// Starts the program; false if it could not be started.
inline bool Start(const wchar_t* program, PROCESS_INFORMATION& process)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != 0;
}

// The process's visible top-level windows now, in the system's order.
inline std::vector<HWND> WindowsOf(DWORD process)
{
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.process && IsWindowVisible(window))
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline bool AnyWindow(HWND)
{
    return true;
}

// The process's first visible top-level window that `found` accepts, now; null if none.
inline HWND FindWindowOf(DWORD process, bool (*found)(HWND) = AnyWindow)
{
    for (HWND window : WindowsOf(process))
        if (found(window))
            return window;
    return nullptr;
}

// The same, waited for up to 30 s; null if none comes.
inline HWND WaitForWindow(DWORD process, bool (*found)(HWND))
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        if (HWND match = FindWindowOf(process, found))
            return match;
        std::this_thread::sleep_for(50ms);
    }
    return nullptr;
}

// The settings window, and a countdown window: the program's windows by their class and title.
inline bool IsSettingsWindow(HWND window)
{
    return ClassOf(window) == L"CountdownWindow" && TextOf(window) == L"倒计时设置";
}
inline bool IsCountdownWindow(HWND window)
{
    return ClassOf(window) == L"CountdownWindow" && TextOf(window) != L"倒计时设置";
}

} // namespace program_from_outside
