#include "runtimes/fake/fake_misuse.h"

#include <cstdio>
#include <cstdlib>

namespace {
FakeMisuseReport installedReport = nullptr;
}

void SetFakeMisuseReport(FakeMisuseReport report)
{
    installedReport = report;
}

void ReportFakeMisuse(std::string_view what)
{
    if (installedReport) {
        installedReport(what);
        return;
    }
    std::fprintf(stderr, "countdown fake: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}
