// The page's run time as a row of the run-time contract, run in headless Chromium. The page reports
// GoogleTest's output and exit code to whoever drives it (run_page_suite.py).

#include "tests/contract/program_scenarios.h"
#include "tests/contract/runtime_contract.h"
#include "tests/contract/web_harness.h"

#include <emscripten.h>

INSTANTIATE_TYPED_TEST_SUITE_P(Web, RuntimeContract, WebHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(Web, ProgramScenarios, WebHarness);

EM_JS(void, reportSuiteFinished, (int failed), { window.suiteFinished(failed); });

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    reportSuiteFinished(failed);
    return failed;
}
