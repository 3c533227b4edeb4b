#include "program/engine/countdown_clock.h"

std::int32_t remainingHours = 0;
std::int32_t remainingMinutes = 0;
std::int32_t remainingSeconds = 0;

namespace {

// Two's-complement decrement: the most negative value wraps to the most positive one.
std::int32_t decrement(std::int32_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 1u);
}

void borrowMinuteIntoSeconds()
{
    remainingMinutes = decrement(remainingMinutes);
    remainingSeconds = 60;
}

void borrowHourIntoMinutes()
{
    remainingHours = decrement(remainingHours);
    remainingMinutes = 60;
}

} // namespace

void UpdateCounters()
{
    if (CountdownFinished())
        return;

    // Whole minutes or hours (0/5/0, 1/0/0, or 0/60/0 after 1/0/1) have no second to lower: refill
    // the seconds first, taking an hour into the minutes when those are used up too.
    if (remainingSeconds == 0) {
        if (remainingMinutes == 0)
            borrowHourIntoMinutes();
        borrowMinuteIntoSeconds();
    }

    remainingSeconds = decrement(remainingSeconds);
    if (remainingSeconds == 0 && remainingMinutes != 0)
        borrowMinuteIntoSeconds();
    // Also when the minutes were already 0 before this tick, so one tick may borrow twice.
    if (remainingMinutes == 0 && remainingHours != 0)
        borrowHourIntoMinutes();
}

bool CountdownFinished()
{
    return remainingHours == 0 && remainingMinutes == 0 && remainingSeconds == 0;
}
