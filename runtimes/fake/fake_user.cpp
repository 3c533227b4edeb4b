// What the user and the clock do to the fake: typing, checking, clicking, pressing, resizing and
// closing by the frame, and time passing on the fake's own clock, which wakes the timers when their
// wake-ups are due. An action on a control that does not raise it is a misuse and does nothing.

#include "runtimes/fake/fake_runtime.h"

#include "program/seam/number_text.h"
#include "runtimes/fake/fake_misuse.h"
#include "runtimes/fake/fake_timer_wake_up.h"

#include <algorithm>
#include <string>

void FakeRuntime::type(ControlRef box, std::string_view utf8)
{
    const ControlSpec* typedInto = row(box);
    FakeControl& typed = control(box);
    if (!typedInto || typedInto->kind != ControlKind::NumberBox) {
        typed.text = ProgramTextFromUtf8(utf8);
        return;
    }
    // What was there is replaced, as after selecting it all. A number box refuses each character that
    // would leave something other than a number, as typed.
    std::string shown;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t next = at + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        const std::string candidate = shown + std::string(utf8.substr(at, next - at));
        if (IsNumberText(DecodeProgramText(ProgramTextFromUtf8(candidate))))
            shown = candidate;
        at = next;
    }
    typed.text = ProgramTextFromUtf8(shown);
}

void FakeRuntime::check(ControlRef checkBox, bool checked)
{
    control(checkBox).checked = checked ? 1 : 0;
}

void FakeRuntime::click(ControlRef button)
{
    const ControlSpec* bound = row(button);
    if (!bound || bound->event != Event::Click) {
        ReportFakeMisuse(std::string(button.control) + " raises no click");
        return;
    }
    if (window(button.window).open)
        deliver(bound->onEvent);
}

void FakeRuntime::fireTimer(ControlRef timer)
{
    const ControlSpec* bound = row(timer);
    if (!bound || bound->event != Event::TimerFired) {
        ReportFakeMisuse(std::string(timer.control) + " raises no timer event");
        return;
    }
    if (periodOf(timer) != 0)
        deliver(bound->onEvent);
}

void FakeRuntime::passTime(std::chrono::milliseconds time)
{
    const auto end = m_clock.at + time;
    for (;;) {
        // The earliest wake-up due by the end; a handler may close windows or restart timers.
        FakeTimerWakeUp* next = nullptr;
        for (FakeTimerWakeUp* wakeUp : m_wakeUps)
            if (wakeUp->due && *wakeUp->due <= end && (!next || *wakeUp->due < *next->due))
                next = wakeUp;
        if (!next)
            break;
        m_clock.at = *next->due;
        next->due.reset();
        // The wake-up may go with its window while it runs.
        const std::function<void()> woke = next->woke;
        woke();
    }
    m_clock.at = end;
}

void FakeRuntime::wakeTimerAt(Window id, std::chrono::nanoseconds at)
{
    if (at < m_clock.at) {
        ReportFakeMisuse("the fake's clock does not go back");
        return;
    }
    const auto found = std::find_if(m_wakeUps.begin(), m_wakeUps.end(),
                                    [id](const FakeTimerWakeUp* wakeUp) { return wakeUp->window == id; });
    if (found == m_wakeUps.end()) {
        ReportFakeMisuse("the window has no timer, or is not open");
        return;
    }
    m_clock.at = at;
    (*found)->due.reset();
    const std::function<void()> woke = (*found)->woke;
    woke();
}

std::optional<std::chrono::nanoseconds> FakeRuntime::wakeUpDue(Window id) const
{
    for (const FakeTimerWakeUp* wakeUp : m_wakeUps)
        if (wakeUp->window == id)
            return wakeUp->due;
    return std::nullopt;
}

void FakeRuntime::resize(Window id, std::int32_t width, std::int32_t height)
{
    FakeWindow& w = window(id);
    if (!w.open)
        return;
    w.width = width;
    w.height = height;
    windowResized(id);
}

void FakeRuntime::pressOnLabel(ControlRef label, std::int32_t heldKeys, bool primaryButton)
{
    const ControlSpec* bound = row(label);
    if (!bound || bound->event != Event::Mouse) {
        ReportFakeMisuse(std::string(label.control) + " raises no mouse event");
        return;
    }
    if (window(label.window).open && primaryButton)
        deliverMouse(bound->onMouse, 10, 20, heldKeys);
}

void FakeRuntime::closeByUser(Window id)
{
    closedByUser(id);
}
