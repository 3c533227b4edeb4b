#include "runtimes/qt/last_frame.h"

#include "runtimes/qt/native_desktop.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

class LastFrameWatch;
// The watches still waiting, and what waits for them all.
std::unordered_set<LastFrameWatch*> waiting;
std::vector<std::function<void()>> afterEvery;

void runAfterEveryIfNoneWaits()
{
    if (!waiting.empty())
        return;
    for (const std::function<void()>& then : std::exchange(afterEvery, {}))
        then();
}

// Asks the window for its next update, which Qt's Wayland client delivers only once the compositor
// has answered the frame drawn before; that update is not drawn, since the window is going.
class LastFrameWatch : public QObject {
public:
    LastFrameWatch(QWindow* window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
        m_patience.setSingleShot(true);
        connect(&m_patience, &QTimer::timeout, this, &LastFrameWatch::finish);
        m_patience.start(1000);
        waiting.insert(this);
        window->requestUpdate();
    }
    // Its window may go first, and the watch with it.
    ~LastFrameWatch() override
    {
        if (waiting.erase(this) != 0)
            runAfterEveryIfNoneWaits();
    }

    void finish()
    {
        m_patience.stop();
        waiting.erase(this);
        deleteLater();
        if (std::function<void()> then = std::exchange(m_then, nullptr))
            then();
        runAfterEveryIfNoneWaits();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !m_then)
            return false;
        finish();
        return true;
    }

private:
    std::function<void()> m_then;
    QTimer m_patience;
};

} // namespace

void AfterLastFrame(QWidget* window, std::function<void()> then)
{
    QWindow* shown = window ? window->windowHandle() : nullptr;
    // A window not shown has no frame to wait for.
    if (!shown || !window->isVisible() || !OnWayland()) {
        then();
        return;
    }
    new LastFrameWatch(shown, std::move(then));
}

void AfterEveryLastFrame(std::function<void()> then)
{
    afterEvery.push_back(std::move(then));
    runAfterEveryIfNoneWaits();
}

void RunWaitingAfterLastFrame()
{
    for (LastFrameWatch* watch : std::vector<LastFrameWatch*>(waiting.begin(), waiting.end()))
        if (waiting.contains(watch))
            watch->finish();
    runAfterEveryIfNoneWaits();
}
