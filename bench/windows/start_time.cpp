// Start-up time of a Windows program: from CreateProcess to its first visible top-level window, the
// median of several runs, each program closed again with WM_CLOSE.
//   start_time program.exe [runs, default 9]

#include "tests/windows/program_from_outside.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

using program_from_outside::FindWindowOf;

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    const int runs = argc > 2 ? std::stoi(argv[2]) : 9;
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
        const auto started = std::chrono::steady_clock::now();
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return 1;
        HWND window = nullptr;
        while (!(window = FindWindowOf(process.dwProcessId))) {
            if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30))
                return 1;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        PostMessageW(window, WM_CLOSE, 0, 0);
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("start to visible window: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n",
                milliseconds[milliseconds.size() / 2], milliseconds.front(), milliseconds.back(), runs);
    return 0;
}
