#include "countdown/countdown_window.h"
#include "engine/countdown_clock.h"
#include "engine/display_text.h"

namespace {

bool optionChecked(std::string_view checkBox)
{
    return Runtime().ReadProperty({Window::SettingsWindow, checkBox}, Property::Checked) == 1;
}

} // namespace

void RefreshDisplay()
{
    using enum Window;
    WindowRuntime& runtime = Runtime();
    runtime.WriteProperty({CountdownWindow, "透明标签1"}, Property::Caption, FontField::None,
                          displayText.get());

    if (CountdownFinished() && optionChecked("选择框2"))
        runtime.CloseWindow(CountdownWindow);

    // Runs whether or not the window was just closed; a closed window ignores the write.
    if (CountdownFinished() && optionChecked("选择框3")) {
        const Text completion = runtime.ReadTextProperty({SettingsWindow, "编辑框_完"}, Property::Content);
        runtime.WriteProperty({CountdownWindow, "透明标签1"}, Property::Caption, FontField::None,
                              completion.get());
    }
}
