#pragma once
// The program's GB18030 texts as the platform's converter reads and writes them. Each build links one
// implementation: Qt's ICU-backed converters on Linux (runtimes/qt/program_text.cpp), the system's code
// page on Windows. Run times decode numbers with it; the fake run time and the tests use it to speak
// the same bytes as the run time they stand in for.

#include <string>
#include <string_view>

// Code points of the bytes; a broken sequence, also at the very end, shows as U+FFFD.
std::u32string DecodeProgramText(std::string_view bytes);
// UTF-8 source text (the layout tables' captions, the tests' strings) to the program's bytes, and back.
std::string ProgramTextFromUtf8(std::string_view utf8);
std::string Utf8FromProgramText(std::string_view bytes);
