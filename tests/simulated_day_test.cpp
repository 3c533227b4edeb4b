#include "program/program.h"
#include "tests/program_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using SimulatedDayTest = ProgramTest;

// A whole day of ticks and refreshes with the user editing and pressing in between: memory never
// builds up, and the clean-up leaves nothing behind.
TEST_F(SimulatedDayTest, ADayOfTicksLeavesNoBlockBehind)
{
    constexpr int secondsInADay = 86'400;
    std::size_t mostLiveBetweenTicks = 0;
    int finishedCountdowns = 0;

    runtime.duringMessageLoop = [&] {
        runtime.check(Settings::选择框3, true);
        runtime.type(Settings::编辑框_完, "下课");
        for (int second = 0; second < secondsInADay; ++second) {
            if (second % 3600 == 0) { // every hour: new texts and a fresh ten-minute countdown
                runtime.type(Settings::编辑框_前, second % 7200 ? "距离\n下课" : "");
                runtime.type(Settings::编辑框_后, second % 7200 ? "😀" : "结束");
                runtime.type(Settings::编辑框_分, "10");
                runtime.click(Settings::按钮1);
            }
            if (second % 5000 == 4999) // now and then the user closes the countdown window
                runtime.closeByUser(Window::CountdownWindow);
            runtime.fireTimer(Settings::时钟1);
            runtime.fireTimer(Countdown::时钟1);
            if (CountdownFinished() && second % 3600 == 600)
                ++finishedCountdowns;
            mostLiveBetweenTicks = std::max(mostLiveBetweenTicks, runtime.liveBlocks());
        }
    };
    ProgramEntry();

    EXPECT_EQ(finishedCountdowns, 24);
    EXPECT_EQ(mostLiveBetweenTicks, 1u) << "only the latest line lives between ticks";
    EXPECT_EQ(runtime.liveBlocks(), 0u);
    EXPECT_EQ(runtime.memory.releases, runtime.memory.allocationSizes.size());
}
