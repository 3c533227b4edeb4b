// The run-time contract and the program's scenarios, once for each run time of this platform.

#include "tests/contract/fake_harness.h"
#include "tests/contract/program_scenarios.h"
#include "tests/contract/runtime_contract.h"
#include "tests/contract/win32_harness.h"

namespace {

// The fake decodes through this platform's converter too, so it lacks what the converter lacks.
class FakeOnThisSystem : public FakeHarness {
public:
    std::optional<std::string> lacksFourByteCharacters() const override { return LacksFourByteCharacters(); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, RuntimeContract, FakeOnThisSystem);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, RuntimeContract, Win32Harness);
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, ProgramScenarios, FakeOnThisSystem);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ProgramScenarios, Win32Harness);
