#pragma once
// Captions that fit their rectangles at any scale: where a caption wrapped at the room's width needs
// more than the room, the same face a little smaller. For the check boxes and the window's labels.

#include "runtimes/win32/scoped_gdi.h"

#include <string>
#include <windows.h>

// The window's font a little smaller, as large as fits `room` (device pixels); null when the window's
// own font fits.
ScopedFont FittedFont(HDC dc, HFONT windowFont, const std::wstring& caption, SIZE room);
