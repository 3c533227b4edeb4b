#pragma once
// countdown.exe started and found from a second program, as the screenshots and the long run drive it
// through window messages.

#include <chrono>
#include <string>
#include <thread>
#include <windows.h>

namespace program_from_outside {

inline std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

inline std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The index-th child of that system class, in creation order: the table's order.
inline HWND ChildOf(HWND parent, const wchar_t* systemClass, int index)
{
    for (HWND control = GetWindow(parent, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        if (ClassOf(control) == systemClass && index-- == 0)
            return control;
    return nullptr;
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

// The process's first visible top-level window that `found` accepts, waited for up to 30 s; null if
// none comes.
inline HWND WaitForWindow(DWORD process, bool (*found)(HWND))
{
    using namespace std::chrono_literals;
    struct Search {
        DWORD process;
        bool (*found)(HWND);
        HWND match;
    } search{process, found, nullptr};
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == search.process && IsWindowVisible(window) && search.found(window)) {
                    search.match = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.match)
            return search.match;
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
