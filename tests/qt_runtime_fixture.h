#pragma once
// The Qt run time with the settings window open and the program's variables at their start values,
// for the widget tests. Each test starts from a clean application: no window left from the test
// before, nothing of it waiting to be deleted.

#include "app/program_windows.h"
#include "engine/countdown_clock.h"
#include "engine/display_text.h"
#include "qtruntime/qt_window_runtime.h"

#include <QApplication>
#include <QTest>
#include <memory>

class QtRuntimeFixture {
public:
    void startProgram()
    {
        QVERIFY2(visibleWindows() == 0, "a window is left from the test before");
        remainingHours = remainingMinutes = remainingSeconds = 0;
        runtime = std::make_unique<QtWindowRuntime>(ProgramWindows());
        InstallRuntime(runtime.get());
        runtime->LoadStartupWindow(Window::SettingsWindow);
    }
    void endProgram()
    {
        displayText.reset();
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
