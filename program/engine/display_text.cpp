#include "program/engine/display_text.h"

#include "program/engine/text.h"

Text displayText;

namespace {
// The unit characters in GBK bytes.
constexpr const char* hoursUnit = "\xCA\xB1";   // 时
constexpr const char* minutesUnit = "\xB7\xD6"; // 分
constexpr const char* secondsUnit = "\xC3\xEB"; // 秒
} // namespace

Text ComposeDisplayLine(const char* before, const CounterTexts& counters, const char* after)
{
    return ConcatTexts({before, counters.hours.get(), hoursUnit, counters.minutes.get(), minutesUnit,
                        counters.seconds.get(), secondsUnit, after});
}
