#pragma once
// Taking a window down once the compositor has answered its last frame. On Wayland, Qt 6.4's client
// takes a hidden window's surface down on the main thread while its own event thread may be answering
// that surface's last frame, and the two free the same object (Qt fixed it in later releases): a window
// hidden just after it drew, as a dialog closed by a key is or the countdown window closed just after a
// tick's repaint, could take the program down. Waiting for the answer first leaves nothing for the
// event thread to free.

#include <functional>

class QWidget;

// Runs `then` once the widget's window has no frame waiting for the compositor's answer: at once where
// the platform has no such answer to wait for, and after a second at most where the compositor does
// not answer (a window it does not draw).
void AfterLastFrame(QWidget* window, std::function<void()> then);

// Runs `then` once no callback of AfterLastFrame waits any longer: at once where none waits, and a
// second at most later, since each waits a second at most. The run time ends its loop so.
void AfterEveryLastFrame(std::function<void()> then);
// Runs every callback still waiting at once, those of AfterEveryLastFrame last: for the run time's
// end outside its loop, where nothing else may run and the application goes next.
void RunWaitingAfterLastFrame();

// A dialog that, closed with a result, goes once its window's last frame is answered. A second key
// before it has gone changes nothing.
template <class Dialog> class GoesAfterLastFrame : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override
    {
        if (m_closing)
            return;
        m_closing = true;
        AfterLastFrame(this, [this, result] {
            m_closing = false;
            Dialog::done(result);
        });
    }
    // Between the result and the window's going.
    bool closing() const { return m_closing; }

private:
    bool m_closing = false;
};
