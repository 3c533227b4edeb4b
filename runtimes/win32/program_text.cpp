#include "runtimes/win32/program_text.h"

#include "program/seam/number_text.h"
#include "program/seam/program_text.h"

#include <cstdio>
#include <windows.h>

namespace {

constexpr UINT gb18030 = 54936;
constexpr UINT gbk = 936;

UINT programCodePage()
{
    static const UINT codePage = [] {
        if (IsValidCodePage(gb18030))
            return gb18030;
        std::fputs("countdown: this system has no GB18030 code page (54936); texts are kept as GBK (936), "
                   "and characters outside GBK become '?'\n",
                   stderr);
        return gbk;
    }();
    return codePage;
}

std::wstring toWide(UINT codePage, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string fromWide(UINT codePage, std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

} // namespace

std::wstring WideFromProgramText(const char* text)
{
    return text ? WideFromProgramText(std::string_view(text)) : std::wstring();
}

std::wstring WideFromProgramText(std::string_view bytes)
{
    return toWide(programCodePage(), bytes);
}

std::string ProgramTextFromWide(std::wstring_view text)
{
    std::string bytes = fromWide(programCodePage(), text);
    // A NUL typed into a box would end the program's text early; drop it rather than the rest.
    std::erase(bytes, '\0');
    return bytes;
}

std::wstring WideFromUtf8(std::string_view utf8)
{
    return toWide(CP_UTF8, utf8);
}

std::string Utf8FromWide(std::wstring_view text)
{
    return fromWide(CP_UTF8, text);
}

std::optional<std::string> LacksFourByteCharacters()
{
    if (programCodePage() == gb18030)
        return std::nullopt;
    return "this system has no GB18030 code page (54936), only GBK (936), which cannot carry characters "
           "outside GBK";
}

std::u32string DecodeProgramText(std::string_view bytes)
{
    return CodePointsOfUtf16(std::wstring_view(WideFromProgramText(bytes)));
}

std::string ProgramTextFromUtf8(std::string_view utf8)
{
    return ProgramTextFromWide(WideFromUtf8(utf8));
}

std::string Utf8FromProgramText(std::string_view bytes)
{
    return Utf8FromWide(WideFromProgramText(bytes));
}
