#include "runtimes/web/web_timer_wake_up.h"

#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"

WebTimerWakeUp::WebTimerWakeUp(std::function<void()> woke)
    : m_id(Events().listen([woke = std::move(woke)](auto...) { woke(); }))
{
}

WebTimerWakeUp::~WebTimerWakeUp()
{
    PageDropWakeUp(m_id);
    Events().forget(m_id);
}

void WebTimerWakeUp::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    PageWakeAfter(m_id, wait ? static_cast<int>(wait->count()) : -1);
}
