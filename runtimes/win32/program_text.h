#pragma once
// The one crossing between the program's GB18030 byte strings and Windows' UTF-16, through the
// system's code page 54936. Where the system lacks it (Wine), code page 936 stands in: GBK, which turns
// a character outside GBK into a question mark. The fallback is said once on standard error.

#include <optional>
#include <string>
#include <string_view>

// An absent (null) text is the empty string.
std::wstring WideFromProgramText(const char* text);
std::wstring WideFromProgramText(std::string_view bytes);
std::string ProgramTextFromWide(std::wstring_view text);
// UTF-8 source text, as the layout tables hold their captions.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view text);

// Why characters outside GBK cannot be carried on this system, or nothing when they can.
std::optional<std::string> LacksFourByteCharacters();
