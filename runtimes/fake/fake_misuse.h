#pragma once
// How the fake says it was misused: a control name its layout lacks, a property its row's kind does not
// have, an action on a control that does not raise it, a dialog that no test scripted, a block of text
// memory released twice. The test programs install a report that fails the test that misused it
// (tests/fake_misuse.h), so the fake itself links no test framework. Without a report the message goes
// to standard error and the process stops: a benchmark that misuses the fake would measure something
// else.

#include <string_view>

using FakeMisuseReport = void (*)(std::string_view what);

// Null puts back the report that stops the process.
void SetFakeMisuseReport(FakeMisuseReport report);
void ReportFakeMisuse(std::string_view what);
