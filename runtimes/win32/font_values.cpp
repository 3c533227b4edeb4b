#include "runtimes/win32/font_values.h"

#include "runtimes/win32/dpi.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/scoped_gdi.h"

#include <algorithm>
#include <cwchar>
#include <set>

namespace {

int CALLBACK noteFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families)
{
    reinterpret_cast<std::set<std::wstring>*>(families)->insert(font->lfFaceName);
    return 1;
}

// The families as the system lists them, which is also how its font dialog names them: Windows and
// Wine list some under their Chinese names only (黑体, 文泉驿微米黑), and draw a face they do not list
// in another that they choose themselves.
const std::set<std::wstring>& listedFamilies()
{
    static const std::set<std::wstring> families = [] {
        std::set<std::wstring> listed;
        LOGFONTW all{};
        all.lfCharSet = DEFAULT_CHARSET;
        const ScopedDC screen(nullptr);
        EnumFontFamiliesExW(screen, &all, noteFamily, reinterpret_cast<LPARAM>(&listed), 0);
        return listed;
    }();
    return families;
}

} // namespace

std::wstring DrawnFace(const std::wstring& face)
{
    const auto& listed = listedFamilies();
    if (listed.contains(face))
        return face;
    for (std::string_view standIn : heiStandIns)
        if (std::wstring fallback = WideFromUtf8(standIn); listed.contains(fallback))
            return fallback;
    return face;
}

void SetFaceName(LOGFONTW& font, const std::wstring& face)
{
    const std::wstring drawn = DrawnFace(face);
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), L'\0');
    std::wcsncpy(font.lfFaceName, drawn.c_str(), LF_FACESIZE - 1);
}

LOGFONTW LogFontOf(const LabelLook& look)
{
    LOGFONTW font{};
    font.lfHeight = -look.styles.size;
    font.lfWeight = look.styles.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = look.styles.italic ? TRUE : FALSE;
    font.lfUnderline = look.styles.underline ? TRUE : FALSE;
    font.lfStrikeOut = look.styles.strikeOut ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    SetFaceName(font, WideFromProgramText(look.faceName));
    return font;
}

LabelLook LookOf(const LOGFONTW& font, COLORREF colour)
{
    return {.faceName = ProgramTextFromWide(font.lfFaceName),
            .styles = {.size = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight,
                       .bold = font.lfWeight >= FW_BOLD ? 1 : 0,
                       .italic = font.lfItalic ? 1 : 0,
                       .underline = font.lfUnderline ? 1 : 0,
                       .strikeOut = font.lfStrikeOut ? 1 : 0},
            .colour = ColourValue(colour)};
}

HFONT CreateFontAt(const LOGFONTW& font96, UINT dpi)
{
    LOGFONTW scaled = font96;
    scaled.lfHeight = Scaled(font96.lfHeight, dpi);
    return CreateFontIndirectW(&scaled);
}

std::int32_t ColourValue(COLORREF colour)
{
    return static_cast<std::int32_t>((GetRValue(colour) << 16) | (GetGValue(colour) << 8) |
                                     GetBValue(colour));
}

COLORREF ColourFromValue(std::int32_t value)
{
    const auto rgb = static_cast<std::uint32_t>(value);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
