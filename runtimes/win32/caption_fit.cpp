#include "runtimes/win32/caption_fit.h"

#include "runtimes/core/window_policies.h"

#include <algorithm>
#include <cstdlib>

// Where a caption wrapped at the room's width needs more height than the room has, or more width than
// one line holds, the same face a little smaller, as large as fits: the lines set closer together,
// never clipped and never over the next control. Null when the window's font fits.
ScopedFont FittedFont(HDC dc, HFONT windowFont, const std::wstring& caption, SIZE room)
{
    const auto fits = [&](HFONT font) {
        const ScopedSelect selected(dc, font);
        RECT needed{0, 0, std::max<LONG>(1, room.cx), 0};
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return needed.right <= room.cx && needed.bottom <= room.cy;
    };
    if (caption.empty() || fits(windowFont))
        return {};
    LOGFONTW font{};
    GetObjectW(windowFont, sizeof font, &font);
    const int full = std::abs(font.lfHeight);
    const int sign = font.lfHeight < 0 ? -1 : 1;
    ScopedFont smaller;
    // From the top down, since a caption that overflows mostly fits a size or two smaller, and the font
    // made at each new size costs milliseconds.
    const int smallest = std::max(1, full * smallestCaption.numerator / smallestCaption.denominator);
    for (int size = full - 1; size >= smallest; --size) {
        font.lfHeight = sign * size;
        smaller.reset(CreateFontIndirectW(&font));
        if (fits(smaller.get()))
            break;
    }
    return smaller;
}
