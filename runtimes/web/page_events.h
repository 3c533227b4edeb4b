#pragma once
// The one queue that every user action and timer of the page goes through (page_events.js posts, this side
// takes). The program's loop waits on it with Asyncify, so handlers run one after another on one stack
// as on the desktop, and a modal dialog waits for its answer by running a loop of its own.

#include <cstdint>
#include <functional>
#include <unordered_map>

class PageEvents {
public:
    using Handler = std::function<void(std::int32_t, std::int32_t, std::int32_t)>;

    // The id that the page posts to run this handler, until it is forgotten.
    int listen(Handler handler);
    void forget(int id);

    // Waits until an event comes, then runs its handler.
    void waitAndDispatch();
    // Runs the events already posted, without waiting.
    void dispatchPosted();

private:
    void dispatch(const std::int32_t (&event)[4]);

    std::unordered_map<int, Handler> m_handlers;
    int m_lastId = 0;
};

// The page's queue: one page, one queue.
PageEvents& Events();
