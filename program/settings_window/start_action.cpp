#include "program/engine/countdown_clock.h"
#include "program/settings_window/settings_window.h"

namespace {

std::int32_t readNumberBox(ControlRef box)
{
    WindowRuntime& runtime = Runtime();
    const Text content = runtime.ReadTextProperty(box, Property::Content);
    return runtime.TextToInteger(content.isAbsent() ? "" : content.get());
}

} // namespace

void StartCountdown()
{
    remainingHours = readNumberBox(Settings::编辑框_时);
    remainingMinutes = readNumberBox(Settings::编辑框_分);
    remainingSeconds = readNumberBox(Settings::编辑框_秒);
    // The tick has a timer of its own, apart from the countdown window's refresh, because it must go
    // on when that window is closed. Writing the period to the running timer restarts its interval;
    // the timer is never stopped.
    Runtime().WriteProperty(Settings::时钟1, Property::Period, FontField::None, countdownPeriodMs);
    Runtime().OpenWindow(Window::CountdownWindow);
}
