// The lateness of a 1000 ms timer as the Win32 run time keeps one (the tick grid on the core's queue,
// woken by a window timer, in a plain message loop) against its due times, over a number of seconds.
//   tick_lateness [seconds, default 60]

#include "runtimes/core/timing/clock.h"
#include "runtimes/core/timing/grid_events.h"
#include "runtimes/core/timing/timer_queue.h"
#include "runtimes/win32/win32_timer_wake_up.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && Win32TimerWakeUp::Woke(window, wParam))
        return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 60;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TickLateness";
    RegisterClassExW(&windowClass);
    HWND window =
        CreateWindowExW(0, L"TickLateness", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);

    GridEvents ticks;
    TimerQueue queue;
    queue.add(ticks);
    Win32TimerWakeUp wakeUp(window, [&] {
        queue.deliverOwed(SuspendAwareClock().now());
        wakeUp.wakeAfter(ticks.waitForNext());
    });
    std::vector<double> lateness;
    ticks.delivered = [&](std::chrono::nanoseconds late) {
        lateness.push_back(std::chrono::duration<double, std::milli>(late).count());
    };
    ticks.setFired([&] {
        if (static_cast<int>(lateness.size()) >= seconds)
            PostQuitMessage(0);
    });
    wakeUp.wakeAfter(ticks.start(std::chrono::milliseconds(1000)));
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);

    std::vector<double> sorted = lateness;
    std::sort(sorted.begin(), sorted.end());
    std::printf(
        "tick lateness over %zu ticks: median %.2f ms, p99 %.2f ms, worst %.2f ms, first ten %.2f ms worst\n",
        sorted.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back(),
        *std::max_element(lateness.begin(), lateness.begin() + std::min<std::size_t>(10, lateness.size())));
    return 0;
}
