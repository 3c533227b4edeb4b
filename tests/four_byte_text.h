#pragma once
// Characters outside GBK take four bytes in GB18030. Where the platform's converter lacks GB18030 (Wine
// offers only GBK, which turns them into '?'), the cases that need them report themselves skipped
// with that reason instead of passing or failing on a converter the program does not control.

#include "program/seam/program_text.h"

#include <optional>
#include <string>
#include <string_view>

inline bool SurvivesProgramText(std::string_view utf8)
{
    return Utf8FromProgramText(ProgramTextFromUtf8(utf8)) == utf8;
}

inline std::optional<std::string> FourByteCharactersMissing()
{
    if (SurvivesProgramText("😀𠀀"))
        return std::nullopt;
    return "the platform's converter has no GB18030 and cannot carry characters outside GBK";
}
