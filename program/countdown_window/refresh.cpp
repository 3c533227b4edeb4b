#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/settings_window/settings_window.h"

namespace {

bool optionChecked(ControlRef checkBox)
{
    return Runtime().ReadProperty(checkBox, Property::Checked) == 1;
}

} // namespace

void RefreshDisplay()
{
    WindowRuntime& runtime = Runtime();
    runtime.WriteProperty(Countdown::透明标签1, Property::Caption, FontField::None, displayText.get());

    if (CountdownFinished() && optionChecked(Settings::选择框2))
        runtime.CloseWindow(Window::CountdownWindow);

    // Runs whether or not the window was just closed; a closed window ignores the write.
    if (CountdownFinished() && optionChecked(Settings::选择框3)) {
        const Text completion = runtime.ReadTextProperty(Settings::编辑框_完, Property::Content);
        runtime.WriteProperty(Countdown::透明标签1, Property::Caption, FontField::None, completion.get());
    }
}
