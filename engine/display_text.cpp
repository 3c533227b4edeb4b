#include "engine/display_text.h"

#include "engine/countdown_clock.h"
#include "engine/text.h"

Text displayText;

namespace {
// The unit characters in GBK bytes.
constexpr const char* hoursUnit = "\xCA\xB1";   // 时
constexpr const char* minutesUnit = "\xB7\xD6"; // 分
constexpr const char* secondsUnit = "\xC3\xEB"; // 秒
} // namespace

void ComposeDisplayText()
{
    using enum Window;
    WindowRuntime& runtime = Runtime();
    const Text hours = runtime.IntegerToText(remainingHours);
    const Text minutes = runtime.IntegerToText(remainingMinutes);
    const Text seconds = runtime.IntegerToText(remainingSeconds);
    const Text before = runtime.ReadTextProperty({SettingsWindow, "编辑框_前"}, Property::Content);
    const Text after = runtime.ReadTextProperty({SettingsWindow, "编辑框_后"}, Property::Content);

    Text line = ConcatTexts({before.get(), hours.get(), hoursUnit, minutes.get(), minutesUnit, seconds.get(),
                             secondsUnit, after.get()});

    // The new line is complete before the old one goes, so a reader never meets a released line.
    displayText = std::move(line);
}
