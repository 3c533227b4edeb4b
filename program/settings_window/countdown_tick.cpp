#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/settings_window/settings_window.h"

void SettingsTimerFired()
{
    CountdownTick();
}

void CountdownTick()
{
    UpdateCounters();
    ComposeDisplayText();
}

void ComposeDisplayText()
{
    WindowRuntime& runtime = Runtime();
    // The numbers as the run time writes them, in this order; then the boxes, read at every tick, so an
    // edit during the countdown shows at the next line.
    const CounterTexts counters{runtime.IntegerToText(remainingHours),
                                runtime.IntegerToText(remainingMinutes),
                                runtime.IntegerToText(remainingSeconds)};
    const Text before = runtime.ReadTextProperty(Settings::编辑框_前, Property::Content);
    const Text after = runtime.ReadTextProperty(Settings::编辑框_后, Property::Content);
    // The new line is complete before the old one goes, so a reader never meets a released line.
    displayText = ComposeDisplayLine(before.get(), counters, after.get());
}
