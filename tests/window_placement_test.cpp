#include "runtimes/core/placement/window_placement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << "x" << rect.height << " at " << rect.left << "," << rect.top;
}

namespace {

// The countdown window's table rectangle, and the settings window's size.
constexpr Rect stored{50, 50, 380, 365};
constexpr int settingsWidth = 271, settingsHeight = 525;

Rect settingsAt(int left, int top)
{
    return {left, top, settingsWidth, settingsHeight};
}

// A screen with a panel of `panel` pixels along its bottom edge.
ScreenArea screen(int left, int top, int width, int height, int panel = 0)
{
    return {{left, top, width, height}, {left, top, width, height - panel}};
}

struct Case {
    const char* name;
    std::vector<ScreenArea> screens; // the primary first
    Rect anchor;                     // the settings window, or the window whose screen went
    Rect stored;
    std::size_t screen;
    Rect placed;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const ScreenArea laptop = screen(0, 0, 1366, 768, 40);

const Case cases[] = {
    {"one screen: the stored place", {laptop}, settingsAt(50, 50), stored, 0, {50, 50, 380, 365}},
    {"one screen with a panel on top: measured from the available area",
     {{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}}},
     settingsAt(50, 82),
     stored,
     0,
     {50, 82, 380, 365}},
    {"projector right, settings window still on the laptop",
     {laptop, screen(1366, 0, 1024, 768)},
     settingsAt(50, 50),
     stored,
     0,
     {50, 50, 380, 365}},
    {"projector right, settings window moved onto it",
     {laptop, screen(1366, 0, 1024, 768)},
     settingsAt(1500, 120),
     stored,
     1,
     {1416, 50, 380, 365}},
    {"projector left, at negative coordinates",
     {laptop, screen(-1024, 0, 1024, 768)},
     settingsAt(-900, 60),
     stored,
     1,
     {-974, 50, 380, 365}},
    {"projector above",
     {laptop, screen(0, -768, 1024, 768)},
     settingsAt(100, -700),
     stored,
     1,
     {50, -718, 380, 365}},
    {"projector lower than the laptop: its own top counts",
     {laptop, screen(1366, 300, 1280, 720)},
     settingsAt(1400, 350),
     stored,
     1,
     {1416, 350, 380, 365}},
    {"laptop at scale 2 beside a projector at scale 1, with the gap Qt leaves between them",
     {screen(0, 0, 1440, 900, 20), screen(2880, 0, 1920, 1080)},
     settingsAt(3000, 100),
     stored,
     1,
     {2930, 50, 380, 365}},
    {"a screen narrower than the stored offset and width: moved in from the right",
     {laptop, screen(1366, 0, 400, 600)},
     settingsAt(1400, 10),
     stored,
     1,
     {1386, 50, 380, 365}},
    {"a screen smaller than the window: shrunk to its available area",
     {laptop, screen(1366, 0, 320, 240, 20)},
     settingsAt(1370, 10),
     stored,
     1,
     {1366, 0, 320, 220}},
    {"settings window straddling, mostly on the projector",
     {laptop, screen(1366, 0, 1024, 768)},
     settingsAt(1266, 100),
     stored,
     1,
     {1416, 50, 380, 365}},
    {"settings window straddling, mostly on the laptop",
     {laptop, screen(1366, 0, 1024, 768)},
     settingsAt(1166, 100),
     stored,
     0,
     {50, 50, 380, 365}},
    {"settings window straddling exactly half and half: the primary",
     {laptop, screen(1366, 0, 1024, 768)},
     {1266, 100, 200, 400},
     stored,
     0,
     {50, 50, 380, 365}},
    {"settings window off every screen: the nearest",
     {laptop, screen(1366, 0, 1024, 768)},
     settingsAt(3000, 100),
     stored,
     1,
     {1416, 50, 380, 365}},
    // When a screen goes, the window keeps its offset from the gone screen's available area.
    {"projector removed: back to the laptop", {laptop}, {1416, 50, 380, 365}, stored, 0, {50, 50, 380, 365}},
    {"maximised on the projector, projector removed: the laptop's whole available area",
     {laptop},
     {1366, 0, 1024, 768},
     {0, 0, 1024, 768},
     0,
     {0, 0, 1024, 728}},
    {"left projector removed, two screens remain: the nearer one",
     {screen(0, 0, 1920, 1080), screen(1920, 0, 1280, 1024)},
     {-974, 50, 380, 365},
     stored,
     0,
     {50, 50, 380, 365}},
    {"no screens known: as stored", {}, settingsAt(50, 50), stored, 0, {50, 50, 380, 365}},
};

class PlaceWindowTest : public testing::TestWithParam<Case> {};

TEST_P(PlaceWindowTest, OpensOnTheAnchorsScreenInsideItsAvailableArea)
{
    const Case& c = GetParam();
    const WindowPlacement placed = PlaceWindow(c.screens, c.anchor, c.stored);
    EXPECT_EQ(placed.screen, c.screen);
    EXPECT_EQ(placed.rect, c.placed);
    if (!c.screens.empty()) {
        // Never off-screen, whatever the row.
        const Rect area = c.screens[placed.screen].available;
        EXPECT_EQ(FitInside(placed.rect, area), placed.rect) << "the window reaches outside its screen";
    }
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceWindowTest, testing::ValuesIn(cases), caseName);

// Maximised in front of an audience: on a screen other than the settings window's. The rectangle is
// where the window comes back to from maximised.
const ScreenArea projectorRight = screen(1366, 0, 1024, 768);
const ScreenArea monitorRight = screen(1366, 0, 1920, 1080);

const Case audienceCases[] = {
    {"one screen: the stored place", {laptop}, settingsAt(50, 50), stored, 0, {50, 50, 380, 365}},
    {"projector right, settings window on the laptop",
     {laptop, projectorRight},
     settingsAt(50, 50),
     stored,
     1,
     {1416, 50, 380, 365}},
    {"projector right, settings window on the projector",
     {laptop, projectorRight},
     settingsAt(1500, 120),
     stored,
     0,
     {50, 50, 380, 365}},
    {"projector primary and first, laptop to its right holding the settings window",
     {screen(0, 0, 1024, 768), screen(1024, 0, 1366, 768, 40)},
     settingsAt(1100, 50),
     stored,
     0,
     {50, 50, 380, 365}},
    {"projector left, at negative coordinates",
     {laptop, screen(-1024, 0, 1024, 768)},
     settingsAt(50, 50),
     stored,
     1,
     {-974, 50, 380, 365}},
    {"projector above",
     {laptop, screen(0, -768, 1024, 768)},
     settingsAt(50, 50),
     stored,
     1,
     {50, -718, 380, 365}},
    {"three screens: the largest of the others, though listed last",
     {laptop, screen(-1024, 0, 1024, 768), monitorRight},
     settingsAt(50, 50),
     stored,
     2,
     {1416, 50, 380, 365}},
    {"three screens, settings window on the largest: the larger of the others",
     {screen(-1024, 0, 1024, 768), laptop, monitorRight},
     settingsAt(1500, 100),
     stored,
     1,
     {50, 50, 380, 365}},
    {"three screens: the largest by area, though another is wider",
     {laptop, screen(1366, 0, 1600, 900), screen(-1080, 0, 1080, 1920)},
     settingsAt(50, 50),
     stored,
     2,
     {-1030, 50, 380, 365}},
    {"three screens, the others of one size: the earlier",
     {laptop, projectorRight, screen(-1024, 0, 1024, 768)},
     settingsAt(50, 50),
     stored,
     1,
     {1416, 50, 380, 365}},
    {"mirrored projector: one picture, so the settings window's own screen",
     {laptop, screen(0, 0, 1366, 768)},
     settingsAt(50, 50),
     stored,
     0,
     {50, 50, 380, 365}},
    {"mirrored projector beside a smaller third screen: the third",
     {laptop, screen(0, 0, 1366, 768), projectorRight},
     settingsAt(50, 50),
     stored,
     2,
     {1416, 50, 380, 365}},
    {"settings window straddling, mostly on the projector: the laptop",
     {laptop, projectorRight},
     settingsAt(1266, 100),
     stored,
     0,
     {50, 50, 380, 365}},
    {"settings window straddling, mostly on the laptop: the projector",
     {laptop, projectorRight},
     settingsAt(1166, 100),
     stored,
     1,
     {1416, 50, 380, 365}},
    {"no screens known: as stored", {}, settingsAt(50, 50), stored, 0, {50, 50, 380, 365}},
};

class PlaceForAudienceTest : public testing::TestWithParam<Case> {};

TEST_P(PlaceForAudienceTest, OpensOnAnotherScreenThanTheAnchors)
{
    const Case& c = GetParam();
    const WindowPlacement placed = PlaceForAudience(c.screens, c.anchor, c.stored);
    EXPECT_EQ(placed.screen, c.screen);
    EXPECT_EQ(placed.rect, c.placed);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceForAudienceTest, testing::ValuesIn(audienceCases), caseName);

} // namespace
