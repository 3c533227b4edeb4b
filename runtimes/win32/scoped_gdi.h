#pragma once
// Device contexts and GDI objects held by scope, as SumatraPDF's ScopedWin.h holds them: whatever is
// taken is given back when its holder goes, also on an early return. Every holder counts itself while it
// holds something, so that a long run can be checked for leaks: Wine's GetGuiResources reports 0, and on
// Windows the limit of 10,000 GDI objects a process is only found when drawing stops.

#include <utility>
#include <windows.h>

// Device contexts and GDI objects that the run time holds right now.
int LiveGdiHandles();

namespace gdi_count {
void taken();
void given();
} // namespace gdi_count

// A font, bitmap or brush that the holder created and deletes.
template <class Object> class ScopedGdiObject {
public:
    ScopedGdiObject() = default;
    explicit ScopedGdiObject(Object object) { reset(object); }
    ~ScopedGdiObject() { reset(); }
    ScopedGdiObject(ScopedGdiObject&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ScopedGdiObject& operator=(ScopedGdiObject&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }

    Object get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset(Object object = nullptr)
    {
        if (m_object) {
            DeleteObject(m_object);
            gdi_count::given();
        }
        m_object = object;
        if (m_object)
            gdi_count::taken();
    }

private:
    Object m_object = nullptr;
};

// A window's device context, from GetDC to ReleaseDC.
class ScopedDC {
public:
    explicit ScopedDC(HWND window) : m_window(window), m_dc(GetDC(window))
    {
        if (m_dc)
            gdi_count::taken();
    }
    ~ScopedDC()
    {
        if (m_dc) {
            ReleaseDC(m_window, m_dc);
            gdi_count::given();
        }
    }
    ScopedDC(const ScopedDC&) = delete;
    ScopedDC& operator=(const ScopedDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context of a WM_PAINT, from BeginPaint to EndPaint.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint))
    {
        if (m_dc)
            gdi_count::taken();
    }
    ~ScopedPaint()
    {
        EndPaint(m_window, &m_paint);
        if (m_dc)
            gdi_count::given();
    }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc;
};

// A memory device context compatible with another, from CreateCompatibleDC to DeleteDC.
class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC like) : m_dc(CreateCompatibleDC(like))
    {
        if (m_dc)
            gdi_count::taken();
    }
    ~ScopedMemoryDC()
    {
        if (m_dc) {
            DeleteDC(m_dc);
            gdi_count::given();
        }
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HDC m_dc;
};

// An object selected into a device context for the holder's scope; the one it replaced goes back, so
// that the context never keeps an object that is about to be deleted.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_replaced(SelectObject(dc, object)) {}
    ~ScopedSelect()
    {
        if (m_replaced)
            SelectObject(m_dc, m_replaced);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_replaced;
};

using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;
