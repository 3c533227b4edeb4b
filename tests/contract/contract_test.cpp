// The run-time contract and the program's scenarios, once for each run time of this platform.

#include "tests/contract/fake_harness.h"
#include "tests/contract/program_scenarios.h"
#include "tests/contract/qt_harness.h"
#include "tests/contract/runtime_contract.h"

#include "runtimes/qt/qt_application.h"

#include <algorithm>
#include <string_view>

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, RuntimeContract, FakeHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RuntimeContract, QtHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, ProgramScenarios, FakeHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ProgramScenarios, QtHarness);

int main(int argc, char** argv)
{
    // Also when CTest lists the tests, the Qt run time's row needs no display; given --on-this-platform,
    // it runs on the platform its environment names, as on a Wayland compositor.
    const bool onThisPlatform = std::find_if(argv, argv + argc, [](const char* argument) {
                                    return std::string_view(argument) == "--on-this-platform";
                                }) != argv + argc;
    if (!onThisPlatform)
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
