// The cost of one tick and one refresh through the real Qt run time (offscreen), with the countdown
// window open and texts in the boxes. Not a test: see the README.

#include "countdown/countdown_window.h"
#include "engine/countdown_clock.h"
#include "engine/display_text.h"
#include "qtruntime/qt_window_runtime.h"
#include "settings/settings_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

QtWindowRuntime* runtime = nullptr;

void Tick(benchmark::State& state)
{
    for (auto _ : state)
        SettingsTimerFired();
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

// A refresh of an unchanged line costs next to nothing, so each refresh here follows a tick and the
// label repaints its new line, as it does once a second.
void TickThenRefresh(benchmark::State& state)
{
    for (auto _ : state) {
        SettingsTimerFired();
        RefreshDisplay();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(TickThenRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QtWindowRuntime qtRuntime;
    runtime = &qtRuntime;
    InstallRuntime(runtime);
    runtime->LoadStartupWindow(Window::SettingsWindow);
    qobject_cast<QLineEdit*>(runtime->control(Window::SettingsWindow, "编辑框_时"))->setText(QStringLiteral("999"));
    qobject_cast<QPlainTextEdit*>(runtime->control(Window::SettingsWindow, "编辑框_前"))
        ->setPlainText(QStringLiteral("距离下课还有"));
    qobject_cast<QPlainTextEdit*>(runtime->control(Window::SettingsWindow, "编辑框_后"))
        ->setPlainText(QStringLiteral("，请抓紧时间"));
    StartCountdown();
    SettingsTimerFired();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runtime->ExitProgram(0);
    return 0;
}
