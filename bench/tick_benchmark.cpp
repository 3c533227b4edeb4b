// The cost of one tick (counter update and line composition) on the fake run time, and of the whole
// sweep of starts that the clock tests run. Not a test: run it by hand, as docs/PERFORMANCE.md says
// under "How to measure".

#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/program_windows.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/fake/fake_runtime.h"

#include <benchmark/benchmark.h>

namespace {

void Tick(benchmark::State& state)
{
    FakeRuntime runtime{ProgramWindows()};
    runtime.OpenWindow(Window::SettingsWindow);
    runtime.type(Settings::编辑框_前, "距离下课还有");
    runtime.type(Settings::编辑框_后, "，请抓紧时间");
    remainingHours = 1000000;
    runtime.memory.allocationSizes.reserve(1 << 24);
    for (auto _ : state) {
        CountdownTick();
        benchmark::DoNotOptimize(displayText.get());
        if (runtime.memory.allocationSizes.size() > (1 << 23)) {
            state.PauseTiming();
            runtime.memory.allocationSizes.clear();
            state.ResumeTiming();
        }
    }
    const double ticks = static_cast<double>(state.iterations());
    state.counters["allocations/tick"] =
        static_cast<double>(runtime.memory.releases + runtime.liveBlocks()) / ticks;
    displayText.reset();
}
BENCHMARK(Tick);

// One tick and one refresh, the pair that the page's benchmark times on the browser's run time
// (bench/web/tick_refresh_page.cpp): the line composed from the boxes, then shown in the label.
void TickAndRefresh(benchmark::State& state)
{
    FakeRuntime runtime{ProgramWindows()};
    runtime.OpenWindow(Window::SettingsWindow);
    runtime.type(Settings::编辑框_前, "距离下课还有");
    runtime.type(Settings::编辑框_后, "，请抓紧时间");
    runtime.OpenWindow(Window::CountdownWindow);
    remainingHours = 1000000;
    for (auto _ : state) {
        CountdownTick();
        RefreshDisplay();
        if (runtime.memory.allocationSizes.size() > (1 << 20) || runtime.reads.size() > (1 << 20)) {
            state.PauseTiming();
            runtime.memory.allocationSizes.clear();
            runtime.reads.clear();
            state.ResumeTiming();
        }
    }
    displayText.reset();
}
BENCHMARK(TickAndRefresh);

void PropertySweep(benchmark::State& state)
{
    for (auto _ : state) {
        long ticks = 0;
        for (std::int32_t hours = 0; hours <= 2; ++hours)
            for (std::int32_t minutes = 0; minutes <= 61; ++minutes)
                for (std::int32_t seconds = 0; seconds <= 61; ++seconds) {
                    remainingHours = hours;
                    remainingMinutes = minutes;
                    remainingSeconds = seconds;
                    while (!CountdownFinished()) {
                        UpdateCounters();
                        ++ticks;
                    }
                }
        benchmark::DoNotOptimize(ticks);
        state.counters["ticks"] = static_cast<double>(ticks);
    }
}
BENCHMARK(PropertySweep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
