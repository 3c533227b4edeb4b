// The cost of one tick and one refresh through the real Qt run time (offscreen), with the countdown
// window open and texts in the boxes. Not a test: run it by hand, as docs/PERFORMANCE.md says
// under "How to measure".

#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/program.h"
#include "program/program_windows.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/qt/qt_application.h"
#include "runtimes/qt/qt_window_runtime.h"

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

// A megabyte pasted into the text before, as lines of a document: the tick composes it, and the
// refresh lays it out in the label and paints it. Measured apart, after one untimed round.
void MegabyteBefore(benchmark::State& state)
{
    auto* before = qobject_cast<QPlainTextEdit*>(runtime->control(Settings::编辑框_前));
    const QString original = before->toPlainText();
    QString megabyte;
    while (megabyte.size() < (1 << 20))
        megabyte += QStringLiteral("距离下课还有 the quick brown fox jumps over the lazy dog 0123456789\n");
    before->setPlainText(megabyte);
    const bool measureTick = state.range(0) == 0;
    SettingsTimerFired();
    for (auto _ : state) {
        if (measureTick) {
            SettingsTimerFired();
        } else {
            RefreshDisplay();
            QCoreApplication::processEvents();
            state.PauseTiming();
            SettingsTimerFired(); // a new line, so that the next refresh has something to show
            state.ResumeTiming();
        }
    }
    before->setPlainText(original);
}
BENCHMARK(MegabyteBefore)->ArgName("refresh")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    PrepareApplication();
    QtWindowRuntime qtRuntime(ProgramWindows());
    runtime = &qtRuntime;
    InstallRuntime(runtime);
    StartProgram();
    qobject_cast<QLineEdit*>(runtime->control(Settings::编辑框_时))->setText(QStringLiteral("999"));
    qobject_cast<QPlainTextEdit*>(runtime->control(Settings::编辑框_前))
        ->setPlainText(QStringLiteral("距离下课还有"));
    qobject_cast<QPlainTextEdit*>(runtime->control(Settings::编辑框_后))
        ->setPlainText(QStringLiteral("，请抓紧时间"));
    StartCountdown();
    SettingsTimerFired();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runtime->ExitProgram(0);
    return 0;
}
