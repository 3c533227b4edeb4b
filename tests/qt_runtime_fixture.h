#pragma once
// The Qt run time with the settings window open and the program's variables at their start values,
// for the widget tests; given back, with the last line, when the test ends.

#include "app/program_windows.h"
#include "engine/countdown_clock.h"
#include "engine/display_text.h"
#include "qtruntime/qt_window_runtime.h"

#include <memory>

class QtRuntimeFixture {
public:
    void startProgram()
    {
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
    }

    std::unique_ptr<QtWindowRuntime> runtime;
};
