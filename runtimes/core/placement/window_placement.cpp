#include "runtimes/core/placement/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t overlapArea(Rect a, Rect b)
{
    const std::int64_t width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const std::int64_t height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Squared distance from a point to the nearest point of the rectangle, 0 inside it.
std::int64_t distanceSquared(Rect rect, std::int64_t x, std::int64_t y)
{
    const std::int64_t dx = std::max<std::int64_t>({rect.left - x, 0, x - (rect.right() - 1)});
    const std::int64_t dy = std::max<std::int64_t>({rect.top - y, 0, y - (rect.bottom() - 1)});
    return dx * dx + dy * dy;
}

std::int64_t areaOf(Rect rect)
{
    return std::int64_t{rect.width} * rect.height;
}

WindowPlacement placeOn(std::span<const ScreenArea> screens, std::size_t screen, Rect stored)
{
    const Rect area = screens[screen].available;
    const Rect wanted{area.left + stored.left, area.top + stored.top, stored.width, stored.height};
    return {screen, FitInside(wanted, area)};
}

} // namespace

std::size_t ScreenHolding(std::span<const ScreenArea> screens, Rect anchor)
{
    std::size_t best = 0;
    std::int64_t bestOverlap = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::int64_t overlap = overlapArea(screens[i].geometry, anchor);
        if (overlap > bestOverlap) {
            best = i;
            bestOverlap = overlap;
        }
    }
    if (bestOverlap > 0 || screens.empty())
        return best;

    // A window wholly off every screen, as one left where a removed screen was.
    const std::int64_t x = anchor.left + std::int64_t{anchor.width} / 2;
    const std::int64_t y = anchor.top + std::int64_t{anchor.height} / 2;
    std::int64_t bestDistance = distanceSquared(screens[0].geometry, x, y);
    for (std::size_t i = 1; i < screens.size(); ++i) {
        const std::int64_t distance = distanceSquared(screens[i].geometry, x, y);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

Rect FitInside(Rect rect, Rect area)
{
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.left = std::clamp(rect.left, area.left, area.right() - rect.width);
    rect.top = std::clamp(rect.top, area.top, area.bottom() - rect.height);
    return rect;
}

WindowPlacement PlaceWindow(std::span<const ScreenArea> screens, Rect anchor, Rect stored)
{
    if (screens.empty())
        return {0, stored};
    return placeOn(screens, ScreenHolding(screens, anchor), stored);
}

std::size_t AudienceScreen(std::span<const ScreenArea> screens, Rect anchor)
{
    if (screens.empty())
        return 0;
    const std::size_t own = ScreenHolding(screens, anchor);
    std::size_t best = own;
    std::int64_t bestArea = -1;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (screens[i].geometry == screens[own].geometry)
            continue;
        if (const std::int64_t area = areaOf(screens[i].geometry); area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

WindowPlacement PlaceForAudience(std::span<const ScreenArea> screens, Rect anchor, Rect stored)
{
    if (screens.empty())
        return {0, stored};
    return placeOn(screens, AudienceScreen(screens, anchor), stored);
}
