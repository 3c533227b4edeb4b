#pragma once
// A Qt run time's end in a test, as the program's own end has it: every window closed, and the run
// time taken down only once each has gone after the compositor answered its last frame. A test that
// ends the run time outside its loop would otherwise take its windows down at once, and on Wayland
// Qt 6.4's event thread may still be answering one of their frames.

#include "runtimes/qt/last_frame.h"
#include "runtimes/qt/qt_window_runtime.h"

#include <QTest>

inline void CloseWindowsAndAwaitTheirLastFrames(QtWindowRuntime& runtime)
{
    for (Window window : allWindows)
        runtime.CloseWindow(window);
    bool gone = false;
    AfterEveryLastFrame([&gone] { gone = true; });
    // Each window waits a second at most; this is a generous deadline over that.
    if (!QTest::qWaitFor([&gone] { return gone; }, 10'000))
        qWarning("a closed window was still waiting for its last frame's answer after 10 s");
}
