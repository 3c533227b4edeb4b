#include "program/program.h"
#include "tests/program_fixture.h"

#include <algorithm>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using ProgramLifeTest = ProgramTest;

TEST_F(ProgramLifeTest, StartsWithOnlyTheSettingsWindowAndExitsWithZero)
{
    runtime.duringMessageLoop = [this] {
        EXPECT_TRUE(runtime.cleanupRegistered()) << "the clean-up is registered before any window exists";
        EXPECT_TRUE(runtime.window(Window::SettingsWindow).open);
        EXPECT_FALSE(runtime.window(Window::CountdownWindow).open);
        EXPECT_EQ(runtime.periodOf(Settings::时钟1), 0) << "no tick before a press";
    };
    ProgramEntry();
    EXPECT_EQ(runtime.messageLoops, 1);
    EXPECT_EQ(runtime.exitedWith(), 0);
    EXPECT_EQ(runtime.memory.releases, 0u) << "nothing to release without a tick";
    EXPECT_EQ(runtime.liveBlocks(), 0u);
}

TEST_F(ProgramLifeTest, TheLastLineIsReleasedExactlyOnceAtTheEnd)
{
    runtime.duringMessageLoop = [this] {
        runtime.type(Settings::编辑框_秒, "3");
        runtime.click(Settings::按钮1);
        for (int tick = 0; tick < 5; ++tick)
            runtime.fireTimer(Settings::时钟1);
    };
    ProgramEntry();
    EXPECT_EQ(runtime.exitedWith(), 0);
    EXPECT_EQ(runtime.liveBlocks(), 0u);
    EXPECT_EQ(runtime.memory.releases, runtime.memory.allocationSizes.size())
        << "every block released exactly once";
}

TEST(FakeRuntimeTest, AnUnknownControlNameFailsTheTestOnce)
{
    FakeRuntime runtime{ProgramWindows()};
    runtime.LoadStartupWindow(Window::SettingsWindow);
    const ControlRef unknown{Window::SettingsWindow, "选择框9"};
    EXPECT_NONFATAL_FAILURE(runtime.ReadProperty(unknown, Property::Checked, FontField::None),
                            "no control named");
    EXPECT_NONFATAL_FAILURE(runtime.ReadTextProperty(unknown, Property::Content, FontField::None),
                            "no control named");
    EXPECT_NONFATAL_FAILURE(runtime.WriteProperty(unknown, Property::Checked, FontField::None, 1),
                            "no control named");
}

// Each misuse fails the test that made it through the report the tests install, says what was wrong,
// and does nothing else: the action is not taken, the test goes on.
TEST(FakeRuntimeTest, EachMisuseFailsTheTestAndIsNotActedOn)
{
    FakeRuntime runtime{ProgramWindows()};
    runtime.LoadStartupWindow(Window::SettingsWindow);
    runtime.OpenWindow(Window::CountdownWindow);
    EXPECT_NONFATAL_FAILURE(runtime.ReadProperty(Settings::按钮1, Property::Checked, FontField::None),
                            "按钮1 has no integer Checked");
    EXPECT_NONFATAL_FAILURE(runtime.WriteProperty(Settings::选择框1, Property::Content, FontField::None, "x"),
                            "选择框1 takes no text Content");
    EXPECT_NONFATAL_FAILURE(runtime.click(Settings::选择框1), "选择框1 raises no click");
    EXPECT_NONFATAL_FAILURE(runtime.fireTimer(Settings::按钮1), "按钮1 raises no timer event");
    EXPECT_NONFATAL_FAILURE(runtime.pressOnLabel(Settings::按钮1), "按钮1 raises no mouse event");
    EXPECT_NONFATAL_FAILURE(runtime.ShowDialog(Countdown::通用对话框1), "no test scripted");
    char stray[1];
    EXPECT_NONFATAL_FAILURE(runtime.ReleaseMemory(stray), "not live");
    runtime.passTime(std::chrono::seconds(1));
    EXPECT_NONFATAL_FAILURE(runtime.wakeTimerAt(Window::CountdownWindow, std::chrono::milliseconds(0)),
                            "does not go back");
    EXPECT_EQ(runtime.now(), std::chrono::seconds(1)) << "the clock stayed where it was";
}

// What a wrong row would break, checked on every window's table.
class LayoutTest : public ::testing::TestWithParam<Window> {
protected:
    const WindowLayout& layout() const { return windows[GetParam()]; }
    WindowLayouts windows = ProgramWindows();
};

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= outer.width &&
           inner.top + inner.height <= outer.height;
}

bool TakesInput(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::Button || kind == ControlKind::NumberBox ||
           kind == ControlKind::TextEdit;
}

TEST_P(LayoutTest, EveryControlLiesInsideTheClientArea)
{
    for (const ControlSpec& control : layout().controls)
        EXPECT_TRUE(Inside(control.rect, layout().rect)) << control.name;
}

TEST_P(LayoutTest, ControlsThatTakeInputDoNotOverlap)
{
    // Labels have no background and may lie under their neighbours; controls that take input share at
    // most a sliver, as the rows of two check boxes may.
    constexpr int sliver = 2;
    for (const ControlSpec& a : layout().controls)
        for (const ControlSpec& b : layout().controls) {
            if (&a >= &b || !TakesInput(a.kind) || !TakesInput(b.kind))
                continue;
            const int across = std::min(a.rect.left + a.rect.width, b.rect.left + b.rect.width) -
                               std::max(a.rect.left, b.rect.left);
            const int down = std::min(a.rect.top + a.rect.height, b.rect.top + b.rect.height) -
                             std::max(a.rect.top, b.rect.top);
            EXPECT_TRUE(across <= sliver || down <= sliver) << a.name << " and " << b.name << " overlap";
        }
}

// The table's own checks (which event a kind raises, its start state, unique names) stop the build; a
// handler's address is what they cannot see.
TEST_P(LayoutTest, EveryBoundEventHasAHandler)
{
    for (const ControlSpec& control : layout().controls) {
        const bool handled =
            control.event == Event::Mouse ? control.onMouse != nullptr : control.onEvent != nullptr;
        EXPECT_EQ(handled, control.event != Event::None) << control.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutTest, ::testing::ValuesIn(allWindows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return info.param == Window::SettingsWindow ? "Settings" : "Countdown";
                         });
