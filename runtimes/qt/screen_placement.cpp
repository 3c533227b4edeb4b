#include "runtimes/qt/screen_placement.h"

#include "runtimes/core/placement/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace {

Rect fromQt(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The primary screen first, as Qt lists them, less the one that is going.
QList<QScreen*> screensWithout(const QScreen* going)
{
    QList<QScreen*> screens = QGuiApplication::screens();
    screens.removeAll(going);
    return screens;
}

std::vector<ScreenArea> areasOf(const QList<QScreen*>& screens)
{
    std::vector<ScreenArea> areas;
    for (const QScreen* screen : screens)
        areas.push_back({fromQt(screen->geometry()), fromQt(screen->availableGeometry())});
    return areas;
}

void putOn(QWidget& window, QScreen* screen, Rect rect)
{
    window.setScreen(screen);
    if (rect.width < window.width() || rect.height < window.height())
        window.resize(rect.width, rect.height);
    window.move(rect.left, rect.top);
}

using Placement = WindowPlacement (*)(std::span<const ScreenArea>, Rect, Rect);

void placeBy(Placement placement, QWidget& window, const QWidget& anchor, Rect stored)
{
    const QList<QScreen*> screens = screensWithout(nullptr);
    if (screens.isEmpty())
        return;
    const WindowPlacement placed = placement(areasOf(screens), fromQt(anchor.frameGeometry()),
                                             {stored.left, stored.top, window.width(), window.height()});
    putOn(window, screens[static_cast<qsizetype>(placed.screen)], placed.rect);
}

} // namespace

void PlaceOnScreenOf(QWidget& window, const QWidget& anchor, Rect stored)
{
    placeBy(PlaceWindow, window, anchor, stored);
}

void PlaceForAudienceBeside(QWidget& window, const QWidget& anchor, Rect stored)
{
    placeBy(PlaceForAudience, window, anchor, stored);
}

bool PutOnOutputAcrossFrom(QWidget& window, const QWidget& anchor, Rect stored)
{
    const QList<QScreen*> screens = screensWithout(nullptr);
    QScreen* own = anchor.screen();
    if (screens.size() < 2 || !own)
        return false;
    // Where a window stands on its output is the compositor's secret; its output is not. Qt still takes
    // a window's output from its position, so the position goes with it.
    const WindowPlacement placed =
        PlaceForAudience(areasOf(screens), fromQt(own->geometry()),
                         {stored.left, stored.top, window.width(), window.height()});
    QScreen* other = screens[static_cast<qsizetype>(placed.screen)];
    if (other == own)
        return false;
    putOn(window, other, placed.rect);
    return true;
}

ScreenFollower::ScreenFollower(QWidget& window) : QObject(&window), m_window(window)
{
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenFollower::screenRemoved);
}

void ScreenFollower::screenRemoved(QScreen* removed)
{
    if (m_window.screen() != removed)
        return;
    const QList<QScreen*> remaining = screensWithout(removed);
    if (remaining.isEmpty())
        return;
    const bool wasMaximised = m_window.isMaximized();
    // Maximised, it comes back maximised: the restored place is what moves.
    const QRect from = wasMaximised ? m_window.normalGeometry() : m_window.frameGeometry();
    const QRect area = removed->availableGeometry();
    const QSize size = wasMaximised ? from.size() : m_window.size();
    const Rect kept{from.x() - area.x(), from.y() - area.y(), size.width(), size.height()};
    const WindowPlacement placed = PlaceWindow(areasOf(remaining), fromQt(from), kept);
    if (wasMaximised)
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMaximized);
    putOn(m_window, remaining[static_cast<qsizetype>(placed.screen)], placed.rect);
    if (wasMaximised)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}
