// A long run of countdown.exe as a classroom PC leaves it: an hour's countdown started from the settings
// window through window messages, the line refreshed every second, and the process's private bytes and
// handle counts read at the start, every five minutes and at the end.
//   long_run countdown.exe [minutes, default 30]

#include "tests/windows/program_from_outside.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <windows.h>

#include <psapi.h>

namespace {

using namespace std::chrono_literals;
using namespace program_from_outside;

void report(HANDLE process, int minute)
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    DWORD handles = 0;
    GetProcessHandleCount(process, &handles);
    std::printf("minute %3d: private bytes %zu, kernel handles %lu, GDI objects %lu, USER objects %lu\n",
                minute, static_cast<std::size_t>(memory.PrivateUsage), handles,
                GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS));
    std::fflush(stdout);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    const int minutes = argc > 2 ? std::stoi(argv[2]) : 30;
    PROCESS_INFORMATION process{};
    if (!Start(argv[1], process))
        return 1;

    const HWND settings = WaitForWindow(process.dwProcessId, IsSettingsWindow);
    if (!settings)
        return 1;
    // One hour, with texts around the line.
    const wchar_t* texts[] = {L"1", L"0", L"0", L"距离下课还有", L"，请抓紧时间"};
    for (int i = 0; i < 5; ++i)
        SendMessageW(ChildOf(settings, L"Edit", i), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texts[i]));
    SendMessageW(ChildOf(settings, L"Button", 3), BM_CLICK, 0, 0);
    if (!WaitForWindow(process.dwProcessId, IsCountdownWindow))
        return 1;
    std::this_thread::sleep_for(2s);

    report(process.hProcess, 0);
    for (int minute = 1; minute <= minutes; ++minute) {
        std::this_thread::sleep_for(60s);
        if (minute % 5 == 0 || minute == minutes)
            report(process.hProcess, minute);
    }
    // The script beside this program reads the same process from Linux as each line arrives.
    std::this_thread::sleep_for(2s);
    PostMessageW(settings, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
