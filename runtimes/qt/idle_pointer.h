#pragma once
// Hides the pointer over a maximised window after a spell without mouse movement, so that it does not
// sit on a projected line, and shows it again at the next movement or press. Over a window of normal
// size the pointer always shows. Lives as a child of the window it watches.

#include "runtimes/core/window_policies.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

class IdlePointer : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultIdleTime = pointerIdleDelay;

    IdlePointer(QWidget& window, std::chrono::milliseconds idleTime = defaultIdleTime);
    bool pointerHidden() const { return m_hidden; }
    // Counting down to hiding it.
    bool armed() const { return m_idle.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);
    void stir();
    void hide();
    void show();

    QWidget& m_window;
    QTimer m_idle;
    bool m_hidden = false;
};
