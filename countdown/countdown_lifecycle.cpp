#include "countdown/countdown_window.h"
#include "engine/countdown_clock.h"

void PrepareCountdownWindow()
{
    using enum Window;
    WindowRuntime& runtime = Runtime();
    // The refresh runs on the window's own timer, so it ends with the window while the tick goes on.
    runtime.WriteProperty({CountdownWindow, "时钟1"}, Property::Period, FontField::None, countdownPeriodMs);
    if (runtime.ReadProperty({SettingsWindow, "选择框1"}, Property::Checked) != 1)
        return;
    // The window is open already, being created, so this request changes nothing.
    runtime.OpenWindow(CountdownWindow);
    runtime.WriteProperty({CountdownWindow, ""}, Property::WindowState, FontField::None, FullScreenState);
}

void FitDisplayToWindow()
{
    using enum Window;
    WindowRuntime& runtime = Runtime();
    // The label stays at 8, 0 and takes the whole client size, so its right edge reaches past the window.
    const std::int32_t width = runtime.ReadProperty({CountdownWindow, ""}, Property::Width);
    runtime.WriteProperty({CountdownWindow, "透明标签1"}, Property::Width, FontField::None, width);
    const std::int32_t height = runtime.ReadProperty({CountdownWindow, ""}, Property::Height);
    runtime.WriteProperty({CountdownWindow, "透明标签1"}, Property::Height, FontField::None, height);
}
