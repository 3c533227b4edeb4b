#pragma once
// Which desktop the program runs on, as Qt's platform plug-in says, and X11's own connection where it
// is X11: what the presentation's pieces ask before they talk to the desktop beside Qt.

#include <QGuiApplication>

// On a Wayland compositor, whichever of Qt's Wayland plug-ins runs it.
inline bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The X11 application Qt runs on; null on any other desktop.
inline QNativeInterface::QX11Application* X11Application()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}
