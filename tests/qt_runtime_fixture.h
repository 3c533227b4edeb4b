#pragma once
// The Qt run time with the program started as main starts it, for the widget tests. Each test starts
// from a clean application: no window left from the test before, nothing of it waiting to be deleted.
// Use it as QVERIFY(startProgram()), so that a failed start ends the test there.

#include "program/program.h"
#include "program/program_windows.h"
#include "runtimes/qt/qt_window_runtime.h"
#include "tests/program_globals.h"
#include "tests/qt_windows_gone.h"

#include <QApplication>
#include <QTest>
#include <memory>

class QtRuntimeFixture {
public:
    [[nodiscard]] bool startProgram()
    {
        if (visibleWindows() != 0) {
            qWarning("a window is left from the test before");
            return false;
        }
        ProgramGlobals::reset();
        runtime = std::make_unique<QtWindowRuntime>(ProgramWindows());
        InstallRuntime(runtime.get());
        StartProgram();
        return runtime->widget(Window::SettingsWindow) != nullptr;
    }
    // The run time's end runs the clean-up the program registered.
    void endProgram()
    {
        if (runtime)
            CloseWindowsAndAwaitTheirLastFrames(*runtime);
        runtime.reset();
        InstallRuntime(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static int visibleWindows()
    {
        int visible = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            visible += topLevel->isVisible() ? 1 : 0;
        return visible;
    }

    std::unique_ptr<QtWindowRuntime> runtime;
};
