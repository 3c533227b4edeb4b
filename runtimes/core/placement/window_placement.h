#pragma once
// Where a window opens on a desktop of several screens, as a plain function of rectangles: on the
// screen that holds the start-up window, at its stored offset from that screen's available area, and
// always inside that area; maximised in front of an audience, on another screen than the start-up
// window's, so that the person at the controls keeps them in view. It knows no toolkit; the caller hands it
// the screens as the toolkit sees them, in device-independent pixels of one desktop, the primary screen
// first.

#include "program/seam/window_layout.h"

#include <cstddef>
#include <span>

// Rectangles here are the layout's Rect, in a desktop's device-independent pixels.
struct ScreenArea {
    Rect geometry;  // the whole screen
    Rect available; // less the panels and docks
};

struct WindowPlacement {
    std::size_t screen; // index into the screens given; 0 when none was given
    Rect rect;
};

// The screen that shows the most of `anchor`; when none shows any of it, the one nearest to its
// centre; on a tie, the earlier one. 0 for an empty list.
std::size_t ScreenHolding(std::span<const ScreenArea> screens, Rect anchor);

// The rectangle moved, and shrunk where it is larger, to lie wholly inside `area`.
Rect FitInside(Rect rect, Rect area);

// `stored` is the window's table rectangle, its left and top an offset from the available area's
// top-left corner of whichever screen `anchor` stands on. Without screens it stays as stored.
WindowPlacement PlaceWindow(std::span<const ScreenArea> screens, Rect anchor, Rect stored);

// The screen a window maximised in front of an audience fills: with several screens, one other than
// the screen holding `anchor` (where the person at the controls works), the largest of the others by
// area, the earlier one on a tie. Screens of the same geometry as the anchor's show the same picture
// (a mirrored projector) and count as the anchor's own. With no other screen, the anchor's.
std::size_t AudienceScreen(std::span<const ScreenArea> screens, Rect anchor);

// As PlaceWindow, on the screen AudienceScreen picks: the place the window comes back to when it is
// no longer maximised.
WindowPlacement PlaceForAudience(std::span<const ScreenArea> screens, Rect anchor, Rect stored);
