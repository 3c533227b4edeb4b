#include "runtimes/qt/window_presentation.h"

#include "runtimes/core/placement/window_stacking.h"
#include "runtimes/qt/idle_pointer.h"
#include "runtimes/qt/keep_in_front.h"
#include "runtimes/qt/keyboard_hand_back.h"
#include "runtimes/qt/native_desktop.h"
#include "runtimes/qt/screen_awake.h"
#include "runtimes/qt/screen_placement.h"

#include <QGuiApplication>
#include <QWidget>

void PresentBeforeCreation(QWidget& window, const WindowLayout& layout, const QWidget* startupWindow)
{
    // Shown without being activated, a window in front of the lesson leaves the keyboard where the user
    // had it (unless it opens maximised, below). Qt hands this to the native window as it builds it,
    // which maximising does.
    if (LeavesKeyboardAlone(layout.presentation))
        window.setAttribute(Qt::WA_ShowWithoutActivating);
    if (layout.presentation.opensOnStartupScreen && startupWindow && startupWindow != &window)
        PlaceOnScreenOf(window, *startupWindow, layout.rect);
}

Qt::WindowState PresentMaximised(QWidget& window, const WindowLayout& layout, const QWidget* startupWindow)
{
    // Opening maximised, it is the room's whole picture and an ordinary window, which takes the keyboard
    // as a window opened by the user's press does: the keys reach it, not the settings window hidden
    // behind it, whose focused 设置 a Space would press again.
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (!layout.presentation.opensOnStartupScreen || !startupWindow || startupWindow == &window)
        return Qt::WindowMaximized;
    if (QGuiApplication::platformName() == QStringLiteral("wayland"))
        return PutOnOutputAcrossFrom(window, *startupWindow, layout.rect) ? Qt::WindowFullScreen
                                                                          : Qt::WindowMaximized;
    PlaceForAudienceBeside(window, *startupWindow, layout.rect);
    return Qt::WindowMaximized;
}

void PresentBeforeShown(QWidget& window, const WindowLayout& layout)
{
    const Presentation& presentation = layout.presentation;
    // A Wayland client has no way to ask to stay above others; the compositor stacks it as it likes.
    if (presentation.staysInFrontOfLesson && !OnWayland())
        new KeepInFront(window, presentation);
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
    if (LeavesKeyboardAlone(presentation))
        FollowKeyboardOwnerBeside(window);
}
