// The in-memory fake's row of the run-time contract, built as WebAssembly and run under Node.js: the
// same cases as on the desktop, through this compiler and the browser's text converter.

#include "tests/contract/fake_harness.h"
#include "tests/contract/program_scenarios.h"
#include "tests/contract/runtime_contract.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, RuntimeContract, FakeHarness);
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, ProgramScenarios, FakeHarness);
