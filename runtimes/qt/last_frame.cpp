#include "runtimes/qt/last_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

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
        window->requestUpdate();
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
    void finish()
    {
        m_patience.stop();
        deleteLater();
        if (std::function<void()> then = std::exchange(m_then, nullptr))
            then();
    }

    std::function<void()> m_then;
    QTimer m_patience;
};

} // namespace

void AfterLastFrame(QWidget* window, std::function<void()> then)
{
    QWindow* shown = window ? window->windowHandle() : nullptr;
    if (!shown || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        then();
        return;
    }
    new LastFrameWatch(shown, std::move(then));
}
