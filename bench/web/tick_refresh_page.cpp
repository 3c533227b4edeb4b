// One tick and one refresh on the page's run time, in headless Chromium: the settings window's tick
// composes the line from the boxes, the countdown window's refresh shows it. web_benchmarks.py reads
// the result; tick_benchmark's TickAndRefresh is the same on the fake run time on the desktop.

#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/program_windows.h"
#include "program/seam/program_text.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/web/web_runtime.h"

#include <emscripten.h>
#include <emscripten/html5.h>

EM_JS(void, reportNanoseconds, (double ns), { window.tickAndRefreshNs = ns; });

int main()
{
    static WebRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    runtime.LoadStartupWindow(Window::SettingsWindow);
    runtime.WriteProperty(Settings::编辑框_前, Property::Content, FontField::None,
                          ProgramTextFromUtf8("距离下课还有").c_str());
    runtime.WriteProperty(Settings::编辑框_后, Property::Content, FontField::None,
                          ProgramTextFromUtf8("，请抓紧时间").c_str());
    runtime.OpenWindow(Window::CountdownWindow);
    remainingHours = 1000000;
    // Rounds of a fixed count, the best of them as the figure, as Google Benchmark's repetitions would.
    constexpr int perRound = 20000;
    double best = 1e300;
    for (int round = 0; round < 15; ++round) {
        const double started = emscripten_get_now();
        for (int i = 0; i < perRound; ++i) {
            CountdownTick();
            RefreshDisplay();
        }
        const double ns = (emscripten_get_now() - started) * 1e6 / perRound;
        best = ns < best ? ns : best;
    }
    reportNanoseconds(best);
    return 0;
}
