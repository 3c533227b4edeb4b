#pragma once
// Asks the window manager to keep a window above every ordinary window while the stacking rule says it
// stays in front (window_stacking.h), and withdraws the ask while it is maximised, by the program or by
// the user through its frame. Lives as a child of the window it follows. Where the desktop has no such
// ask for a client to make (Wayland), the run time makes none and builds no KeepInFront.

#include "program/seam/window_layout.h"

#include <QObject>

class QWidget;

class KeepInFront : public QObject {
public:
    KeepInFront(QWidget& window, const Presentation& presentation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool asksToStayAbove() const;
    void follow();

    QWidget& m_window;
    const Presentation& m_presentation;
};
