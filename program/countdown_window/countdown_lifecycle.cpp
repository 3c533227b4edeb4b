#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/settings_window/settings_window.h"

void PrepareCountdownWindow()
{
    WindowRuntime& runtime = Runtime();
    // The refresh runs on the window's own timer, so it ends with the window while the tick goes on.
    runtime.WriteProperty(Countdown::时钟1, Property::Period, FontField::None, countdownPeriodMs);
    if (runtime.ReadProperty(Settings::选择框1, Property::Checked) != 1)
        return;
    // The window must be open to be maximised. Being created, it is: the request leaves it the one
    // countdown window, created once.
    runtime.OpenWindow(Window::CountdownWindow);
    runtime.WriteProperty(Countdown::window, Property::WindowState, FontField::None, MaximisedState);
}

void FitDisplayToWindow()
{
    WindowRuntime& runtime = Runtime();
    // The label stays at 8, 0 and takes the whole client size, so its right edge reaches past the window.
    const std::int32_t width = runtime.ReadProperty(Countdown::window, Property::Width);
    runtime.WriteProperty(Countdown::透明标签1, Property::Width, FontField::None, width);
    const std::int32_t height = runtime.ReadProperty(Countdown::window, Property::Height);
    runtime.WriteProperty(Countdown::透明标签1, Property::Height, FontField::None, height);
}
