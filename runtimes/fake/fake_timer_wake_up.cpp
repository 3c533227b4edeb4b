#include "runtimes/fake/fake_timer_wake_up.h"

#include "runtimes/fake/fake_runtime.h"

#include <vector>

FakeTimerWakeUp::FakeTimerWakeUp(FakeRuntime& fake, Window window, std::function<void()> woke)
    : window(window), woke(std::move(woke)), m_fake(fake)
{
    m_fake.m_wakeUps.push_back(this);
}

FakeTimerWakeUp::~FakeTimerWakeUp()
{
    std::erase(m_fake.m_wakeUps, this);
}

void FakeTimerWakeUp::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    due = wait ? std::optional(m_fake.now() + *wait + m_fake.wakeUpLateness[IndexOf(window)]) : std::nullopt;
}
