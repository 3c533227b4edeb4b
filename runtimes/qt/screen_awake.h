#pragma once
// Keeps the display awake while it lives: neither the screen saver nor display power-off starts, for a
// projector that blanks in the middle of an exam is the worst thing a countdown can do. It asks, in
// turn, the desktop portal (org.freedesktop.portal.Inhibit, idle), the freedesktop screen saver
// service (org.freedesktop.ScreenSaver) and, on an X11 display with neither, the X server, whose
// screen saver it suspends. Whoever holds it is let go when this ends, also when the answer is still
// on its way. A desktop that answers none of them is no error.
//
// The session bus is reached only when one is constructed, never at start-up.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class AwakeRequest;

class ScreenAwake : public QObject {
public:
    enum class Holder { Asking, Portal, ScreenSaver, XServer, Nobody };

    // A child of the window that is to keep the display awake while it is open.
    ScreenAwake(QWidget& window, const QString& reason);
    ~ScreenAwake() override;

    Holder holder() const;

private:
    // Outlives this object until an answer still on its way has come and been let go.
    QPointer<AwakeRequest> m_request;
};
