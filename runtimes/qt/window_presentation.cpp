#include "runtimes/qt/window_presentation.h"

#include "runtimes/qt/idle_pointer.h"
#include "runtimes/qt/screen_awake.h"
#include "runtimes/qt/screen_placement.h"

#include <QGuiApplication>
#include <QWidget>

void PresentBeforeCreation(QWidget& window, const WindowLayout& layout, const QWidget* startupWindow)
{
    if (layout.presentation.opensOnStartupScreen && startupWindow && startupWindow != &window)
        PlaceOnScreenOf(window, *startupWindow, layout.rect);
}

Qt::WindowState PresentMaximised(QWidget& window, const WindowLayout& layout, const QWidget* startupWindow)
{
    if (!layout.presentation.opensOnStartupScreen || !startupWindow || startupWindow == &window)
        return Qt::WindowMaximized;
    if (QGuiApplication::platformName() == QStringLiteral("wayland"))
        return PutOnOutputAcrossFrom(window, *startupWindow, layout.rect) ? Qt::WindowFullScreen
                                                                          : Qt::WindowMaximized;
    PlaceForAudienceBeside(window, *startupWindow, layout.rect);
    return Qt::WindowMaximized;
}

void PresentWhenShown(QWidget& window, const WindowLayout& layout)
{
    const Presentation& presentation = layout.presentation;
    if (presentation.opensOnStartupScreen)
        new ScreenFollower(window);
    if (!presentation.keepsDisplayAwakeBecause.empty())
        new ScreenAwake(
            window, QString::fromUtf8(presentation.keepsDisplayAwakeBecause.data(),
                                      static_cast<qsizetype>(presentation.keepsDisplayAwakeBecause.size())));
    if (presentation.hidesIdlePointer)
        new IdlePointer(window);
}
