#pragma once
// The DPI that a window is drawn at, and the layout's 96-DPI pixels scaled to it.

#include <windows.h>

// The window's own DPI where the system tells it (Windows 10 1607 and later), else the screen's; for
// no window, the screen's. Windows reports the system's fonts and metrics at the screen's DPI.
UINT DpiOf(HWND window);
int Scaled(int pixels96, UINT dpi);
int Unscaled(int pixels, UINT dpi);
