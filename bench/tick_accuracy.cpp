// How late each tick comes against its due time, through the real Qt run time with the countdown
// window open, over a run of the given seconds (600 unless told). Not a test: run it by hand, as
// docs/PERFORMANCE.md says under "How to measure".

#include "program/engine/countdown_clock.h"
#include "program/program.h"
#include "program/program_windows.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/core/timing/grid_events.h"
#include "runtimes/qt/qt_application.h"
#include "runtimes/qt/qt_window_runtime.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    PrepareApplication();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;

    QtWindowRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    StartProgram();
    qobject_cast<QLineEdit*>(runtime.control(Settings::编辑框_时))->setText(QStringLiteral("9"));
    StartCountdown();

    std::vector<double> latenessMs;
    auto* tick = runtime.timerEvents(Settings::时钟1);
    tick->delivered = [&](std::chrono::nanoseconds late) {
        latenessMs.push_back(std::chrono::duration<double, std::milli>(late).count());
    };
    QTimer::singleShot(seconds * 1000 + 500, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    QApplication::exec();

    auto summary = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return std::array<double, 3>{values[values.size() / 2], values[values.size() * 99 / 100],
                                     values.back()};
    };
    const std::size_t minute = std::min<std::size_t>(60, latenessMs.size());
    const auto all = summary(latenessMs);
    const auto first = summary({latenessMs.begin(), latenessMs.begin() + minute});
    const auto last = summary({latenessMs.end() - minute, latenessMs.end()});
    std::printf("ticks %zu (expected %d)\n", latenessMs.size(), seconds);
    std::printf("lateness ms      median    p99  worst\n");
    std::printf("whole run      %7.3f %6.3f %6.3f\n", all[0], all[1], all[2]);
    std::printf("first minute   %7.3f %6.3f %6.3f\n", first[0], first[1], first[2]);
    std::printf("last minute    %7.3f %6.3f %6.3f\n", last[0], last[1], last[2]);
    runtime.ExitProgram(0);
    return 0;
}
