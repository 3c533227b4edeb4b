#pragma once
// The Qt side of the placement rule (runtimes/core/placement/window_placement.h): a window put on the screen
// of another before it is shown, and moved to a remaining screen when its own is removed, maximised again if
// it was. On Wayland the compositor places windows, so there this is a wish at most.

#include "program/seam/window_layout.h"

#include <QObject>

class QScreen;
class QWidget;

// Before the window is shown: on the screen that holds `anchor`, at the stored offset from that
// screen's available area, inside it.
void PlaceOnScreenOf(QWidget& window, const QWidget& anchor, Rect stored);
// Before the window is shown maximised in front of an audience: on another screen than the one that
// holds `anchor`, where there is one, at the stored offset it comes back to from maximised.
void PlaceForAudienceBeside(QWidget& window, const QWidget& anchor, Rect stored);
// Where the compositor places windows (Wayland), only full screen takes an output: the window is put on
// another output than the one the compositor reports `anchor` on, to be shown full screen there.
// False, and the window left as it is, where there is no other output.
bool PutOnOutputAcrossFrom(QWidget& window, const QWidget& anchor, Rect stored);

// Lives as a child of the window it moves.
class ScreenFollower : public QObject {
public:
    explicit ScreenFollower(QWidget& window);
    // Connected to QGuiApplication::screenRemoved, which comes while the screen is still listed.
    void screenRemoved(QScreen* removed);

private:
    QWidget& m_window;
};
