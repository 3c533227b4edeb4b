#pragma once
// Every misuse of the fake run time fails the test that made it, as a GoogleTest failure, and the test
// goes on. Including this header is enough: the report is installed as the test program starts, before
// any test builds a fake. The fixtures that build one include it.

#include "runtimes/fake/fake_misuse.h"

#include <gtest/gtest.h>
#include <string_view>

inline void FailTheTestOnFakeMisuse(std::string_view what)
{
    ADD_FAILURE() << what;
}

inline const bool fakeMisuseFailsTheTest = (SetFakeMisuseReport(FailTheTestOnFakeMisuse), true);
