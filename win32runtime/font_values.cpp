#include "win32runtime/font_values.h"

#include "win32runtime/program_text.h"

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
        HDC screen = GetDC(nullptr);
        EnumFontFamiliesExW(screen, &all, noteFamily, reinterpret_cast<LPARAM>(&listed), 0);
        ReleaseDC(nullptr, screen);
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
    // Hei-style faces first: Windows' own, then those a Linux system lends to Wine.
    for (const wchar_t* fallback :
         {L"黑体", L"SimHei", L"微软雅黑", L"Microsoft YaHei", L"文泉驿微米黑", L"WenQuanYi Micro Hei",
          L"Noto Sans CJK SC", L"文泉驿正黑", L"宋体", L"SimSun"})
        if (listed.contains(fallback))
            return fallback;
    return face;
}

void SetFaceName(LOGFONTW& font, const std::wstring& face)
{
    const std::wstring drawn = DrawnFace(face);
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), L'\0');
    std::wcsncpy(font.lfFaceName, drawn.c_str(), LF_FACESIZE - 1);
}

LOGFONTW StyledFont(const LabelStyle& style)
{
    LOGFONTW font{};
    font.lfHeight = -style.pixelHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    SetFaceName(font, WideFromUtf8(style.faceName));
    return font;
}

HFONT CreateFontAt(const LOGFONTW& font96, UINT dpi)
{
    LOGFONTW scaled = font96;
    scaled.lfHeight = MulDiv(font96.lfHeight, static_cast<int>(dpi), 96);
    return CreateFontIndirectW(&scaled);
}

std::int32_t FontFieldValue(const LOGFONTW& font, FontField field)
{
    switch (field) {
    case FontField::Size:
        return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    case FontField::Bold:
        return font.lfWeight >= FW_BOLD ? 1 : 0;
    case FontField::Italic:
        return font.lfItalic ? 1 : 0;
    case FontField::Underline:
        return font.lfUnderline ? 1 : 0;
    case FontField::StrikeOut:
        return font.lfStrikeOut ? 1 : 0;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
    return 0;
}

void SetFontField(LOGFONTW& font, FontField field, std::int32_t value)
{
    switch (field) {
    case FontField::Size:
        // A size of 0 or less cannot be drawn; the font keeps the size it has.
        if (value > 0)
            font.lfHeight = -value;
        break;
    case FontField::Bold:
        font.lfWeight = value != 0 ? FW_BOLD : FW_NORMAL;
        break;
    case FontField::Italic:
        font.lfItalic = value != 0;
        break;
    case FontField::Underline:
        font.lfUnderline = value != 0;
        break;
    case FontField::StrikeOut:
        font.lfStrikeOut = value != 0;
        break;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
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
