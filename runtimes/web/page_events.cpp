#include "runtimes/web/page_events.h"

#include <emscripten.h>

// clang-format off
EM_ASYNC_JS(void, waitForPageEvent, (std::int32_t* event), {
    var next = await Module['pageEvents'].next();
    HEAP32.set(next, event >> 2);
});
EM_JS(int, takePostedEvent, (std::int32_t* event), {
    var next = Module['pageEvents'].take();
    if (!next)
        return 0;
    HEAP32.set(next, event >> 2);
    return 1;
});
// clang-format on

int PageEvents::listen(Handler handler)
{
    m_handlers.emplace(++m_lastId, std::move(handler));
    return m_lastId;
}

void PageEvents::forget(int id)
{
    m_handlers.erase(id);
}

void PageEvents::waitAndDispatch()
{
    std::int32_t event[4] = {};
    waitForPageEvent(event);
    dispatch(event);
}

void PageEvents::dispatchPosted()
{
    std::int32_t event[4] = {};
    while (takePostedEvent(event))
        dispatch(event);
}

void PageEvents::dispatch(const std::int32_t (&event)[4])
{
    // An event for what is gone (a timer of a closed window, say) finds nothing and is dropped. The
    // handler is copied: running it may forget its own id.
    const auto found = m_handlers.find(event[0]);
    if (found == m_handlers.end())
        return;
    const Handler handler = found->second;
    handler(event[1], event[2], event[3]);
}

PageEvents& Events()
{
    static PageEvents events;
    return events;
}
