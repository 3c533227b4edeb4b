// The run-time contract, once for each run time of this platform.

#include "tests/contract/fake_harness.h"
#include "tests/contract/qt_harness.h"
#include "tests/contract/runtime_contract.h"

#include "qtruntime/qt_application.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, RuntimeContract, FakeHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RuntimeContract, QtHarness);

int main(int argc, char** argv)
{
    // Also when CTest lists the tests: the Qt run time's row needs no display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
