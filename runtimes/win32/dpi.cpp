#include "runtimes/win32/dpi.h"

#include "runtimes/win32/scoped_gdi.h"
#include "runtimes/win32/system_function.h"

UINT DpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow && window)
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    // The system's DPI, which stays as it is until the user signs in again: read once.
    static const UINT system = [] {
        const ScopedDC screen(nullptr);
        return static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    }();
    return system;
}

int Scaled(int pixels96, UINT dpi)
{
    return MulDiv(pixels96, static_cast<int>(dpi), 96);
}

int Unscaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, 96, static_cast<int>(dpi));
}
