#include "runtimes/win32/controls.h"

#include "program/engine/number_text.h"
#include "runtimes/win32/accessible_name.h"
#include "runtimes/win32/dpi.h"
#include "runtimes/win32/font_dialog.h"
#include "runtimes/win32/font_values.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/scoped_gdi.h"

#include <algorithm>
#include <commctrl.h>
#include <utility>

std::wstring WindowText(HWND handle)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

Win32Control::~Win32Control()
{
    if (m_handle) {
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        m_window.forget(*this);
    }
}

Win32Control* Win32Control::Of(HWND handle)
{
    return handle ? reinterpret_cast<Win32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA)) : nullptr;
}

void Win32Control::adopt(HWND handle)
{
    m_handle = handle;
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_window.adopt(*this);
}

void Win32Control::place(const Win32Window& window)
{
    if (!m_handle)
        return;
    const UINT dpi = window.dpi();
    MoveWindow(m_handle, Scaled(m_rect.left, dpi), Scaled(m_rect.top, dpi), Scaled(m_rect.width, dpi),
               Scaled(m_rect.height, dpi), TRUE);
    fit(window);
}

void Win32Control::fit(const Win32Window& window)
{
    SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(window.font()), FALSE);
}

HWND Win32Control::createChild(const wchar_t* systemClass, const std::wstring& caption, DWORD style,
                               DWORD exStyle) const
{
    const UINT dpi = m_window.dpi();
    return CreateWindowExW(exStyle, systemClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
                           Scaled(m_rect.left, dpi), Scaled(m_rect.top, dpi), Scaled(m_rect.width, dpi),
                           Scaled(m_rect.height, dpi), m_window.handle(), nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

namespace {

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
    // Down to two thirds of the window's size; a caption that needs less is the layout's mistake, and
    // then at least it is as legible as it can be. From the top down, since a caption that overflows
    // mostly fits a size or two smaller, and the font made at each new size costs milliseconds.
    for (int size = full - 1; size >= std::max(1, full * 2 / 3); --size) {
        font.lfHeight = sign * size;
        smaller.reset(CreateFontIndirectW(&font));
        if (fits(smaller.get()))
            break;
    }
    return smaller;
}

class CheckBox : public Win32Control {
public:
    CheckBox(Win32Window& window, const ControlSpec& row) : Win32Control(window, row)
    {
        // A long caption wraps at the box's width, as the layout leaves room for.
        adopt(createChild(L"BUTTON", WideFromUtf8(row.caption), WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE,
                          0));
        write(Property::Checked, FontField::None, row.start == StartState::Checked ? 1 : 0);
    }

    std::int32_t read(Property property, FontField) const override
    {
        return property == Property::Checked && SendMessageW(m_handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1
                                                                                                         : 0;
    }
    void write(Property property, FontField, std::int32_t value) override
    {
        if (property == Property::Checked)
            SendMessageW(m_handle, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    }

    void fit(const Win32Window& window) override
    {
        // The box and the gap after it come before the caption, at the window's DPI.
        const UINT dpi = window.dpi();
        const int box = MulDiv(GetSystemMetrics(SM_CXMENUCHECK), static_cast<int>(dpi),
                               static_cast<int>(DpiOf(nullptr))) +
                        Scaled(4, dpi);
        const SIZE room{Scaled(m_rect.width, dpi) - box, Scaled(m_rect.height, dpi)};
        ScopedFont fitted = FittedFont(window.measuring(), window.font(), WindowText(m_handle), room);
        SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(fitted ? fitted.get() : window.font()),
                     FALSE);
        m_fitted = std::move(fitted);
    }

private:
    ScopedFont m_fitted;
};

class Button : public Win32Control {
public:
    Button(Win32Window& window, const ControlSpec& row) : Win32Control(window, row), m_clicked(row.onEvent)
    {
        adopt(createChild(L"BUTTON", WideFromUtf8(row.caption), WS_TABSTOP | BS_PUSHBUTTON, 0));
    }

    void command(WORD code) override
    {
        if (code == BN_CLICKED)
            m_window.core().deliver(m_clicked);
    }

private:
    EventHandler m_clicked;
};

constexpr wchar_t labelClass[] = L"CountdownLabel";

// The keys held during a press, as the program's handlers know them: the message carries Shift and
// Ctrl, and Alt is read from the keyboard's state.
std::int32_t heldKeys(WPARAM buttons)
{
    return (buttons & MK_SHIFT ? ShiftHeld : 0) | (buttons & MK_CONTROL ? ControlHeld : 0) |
           (GetKeyState(VK_MENU) < 0 ? AltHeld : 0);
}

// Static text drawn by the run time itself: the window's captions in the window's font straight onto
// the window, and a styled label (the display line) in its own font and colour, centred both ways.
class Label : public Win32Control {
public:
    Label(Win32Window& window, const ControlSpec& row) : Win32Control(window, row), m_pressed(row.onMouse)
    {
        static const bool registered = [] {
            WNDCLASSEXW info{};
            info.cbSize = sizeof info;
            info.style = CS_HREDRAW | CS_VREDRAW;
            info.lpfnWndProc = procedure;
            info.hInstance = GetModuleHandleW(nullptr);
            info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            info.lpszClassName = labelClass;
            return RegisterClassExW(&info) != 0;
        }();
        (void)registered;
        m_styled = row.style != nullptr;
        // The caption is the window text, which is what WM_GETTEXT and a screen reader read.
        adopt(createChild(labelClass, WideFromUtf8(row.caption), 0, row.style ? 0 : WS_EX_TRANSPARENT));
    }

    void showCaption(std::string_view text) override
    {
        SetWindowTextW(m_handle, WideFromProgramText(text).c_str());
        if (!m_styled)
            fit(m_window);
        InvalidateRect(m_handle, nullptr, FALSE);
    }
    void applyLook(const LabelLook& look) override
    {
        m_font = LogFontOf(look);
        m_colour = ColourFromValue(look.colour);
        // The font is made again when next drawn.
        m_drawnFont.reset();
        InvalidateRect(m_handle, nullptr, FALSE);
    }
    void resize(std::int32_t width, std::int32_t height) override
    {
        m_rect.width = width;
        m_rect.height = height;
        const UINT dpi = m_window.dpi();
        SetWindowPos(m_handle, nullptr, 0, 0, Scaled(m_rect.width, dpi), Scaled(m_rect.height, dpi),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* label = static_cast<Label*>(Of(handle));
        if (!label)
            return DefWindowProcW(handle, message, wParam, lParam);
        switch (message) {
        case WM_PAINT:
            label->paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFONT:
            label->m_windowFont = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam))
                InvalidateRect(handle, nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(label->drawnFont());
        case WM_SIZE:
            InvalidateRect(handle, nullptr, FALSE);
            return 0;
        // The primary button only (the system swaps the buttons for a left hand); the others do nothing.
        case WM_LBUTTONDOWN:
            label->m_window.core().deliverMouse(label->m_pressed, static_cast<std::int16_t>(LOWORD(lParam)),
                                                static_cast<std::int16_t>(HIWORD(lParam)), heldKeys(wParam));
            return 0;
        default:
            return DefWindowProcW(handle, message, wParam, lParam);
        }
    }

    void fit(const Win32Window& window) override
    {
        Win32Control::fit(window);
        if (m_styled)
            return;
        const UINT dpi = window.dpi();
        ScopedFont fitted = FittedFont(window.measuring(), window.font(), WindowText(m_handle),
                                       {Scaled(m_rect.width, dpi), Scaled(m_rect.height, dpi)});
        std::swap(m_fitted, fitted);
        InvalidateRect(m_handle, nullptr, FALSE);
    }

    HFONT drawnFont()
    {
        if (!m_styled)
            return m_fitted ? m_fitted.get() : m_windowFont;
        const UINT dpi = m_window.dpi();
        if (!m_drawnFont || m_drawnDpi != dpi) {
            m_drawnFont.reset(CreateFontAt(m_font, dpi));
            m_drawnDpi = dpi;
        }
        return m_drawnFont.get();
    }

    void paint()
    {
        const ScopedPaint screen(m_handle);
        RECT client{};
        GetClientRect(m_handle, &client);
        const std::wstring text = WindowText(m_handle);
        if (!m_styled) {
            // The window's own captions never change: drawn straight onto whatever lies beneath them.
            const ScopedSelect font(screen, drawnFont());
            SetBkMode(screen, TRANSPARENT);
            SetTextColor(screen, m_colour);
            DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &client,
                      DT_WORDBREAK | DT_NOPREFIX);
            return;
        }
        // Drawn off screen and copied in one go, so that a refresh never shows the label blank.
        const ScopedMemoryDC dc(screen);
        const ScopedBitmap bitmap(
            CreateCompatibleBitmap(screen, std::max(1L, client.right), std::max(1L, client.bottom)));
        const ScopedSelect selectedBitmap(dc, bitmap.get());
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        const ScopedSelect font(dc, drawnFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, m_colour);
        // Centred both ways: the wrapped lines are measured first.
        const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_CENTER;
        RECT area = client;
        RECT measured = client;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
        const LONG height = measured.bottom - measured.top;
        if (height < client.bottom)
            area.top = (client.bottom - height) / 2;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
        BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    }

    MouseHandler m_pressed;
    bool m_styled = false;
    LOGFONTW m_font{}; // at 96 DPI
    COLORREF m_colour = RGB(0, 0, 0);
    HFONT m_windowFont = nullptr; // the window's, for a label without a style
    ScopedFont m_fitted;          // smaller, where the window's does not fit its caption
    ScopedFont m_drawnFont;
    UINT m_drawnDpi = 0;
};

// What the edit boxes share: their text is the program's content, and their name for a screen reader
// is their row's, since their captions are labels beside them.
class EditBox : public Win32Control {
public:
    ~EditBox() override
    {
        if (m_named)
            ForgetScreenReaderName(m_handle);
    }
    std::optional<std::string> readText(Property, FontField) const override
    {
        return ProgramTextFromWide(WindowText(m_handle));
    }
    void writeText(Property, FontField, std::string_view text) override
    {
        SetWindowTextW(m_handle, WideFromProgramText(text).c_str());
    }

protected:
    EditBox(Win32Window& window, const ControlSpec& row)
        : Win32Control(window, row), m_name(row.accessibleName)
    {
    }
    // Named once the window is on the screen: the annotation service loads oleacc and COM, which the
    // window need not wait for.
    void shown() override
    {
        if (m_named || m_name.empty())
            return;
        NameForScreenReaders(m_handle, m_name);
        m_named = true;
    }

private:
    std::string_view m_name;
    bool m_named = false;
};

class NumberBox : public EditBox {
public:
    NumberBox(Win32Window& window, const ControlSpec& row) : EditBox(window, row)
    {
        adopt(createChild(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
        SetWindowSubclass(m_handle, filter, 0, 0);
    }

private:
    // Keys and pastes that would leave something other than a number are refused, as typed.
    static LRESULT CALLBACK filter(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR)
    {
        const auto accepts = [handle](std::wstring_view inserted) {
            std::wstring text = WindowText(handle);
            DWORD start = 0;
            DWORD end = 0;
            SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
            end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
            text.replace(start, end - start, inserted);
            return IsNumberText(CodePointsOfUtf16(std::wstring_view(text)));
        };
        if (message == WM_CHAR && wParam >= 0x20 && !accepts(std::wstring(1, static_cast<wchar_t>(wParam)))) {
            MessageBeep(MB_OK);
            return 0;
        }
        if (message == WM_PASTE && OpenClipboard(handle)) {
            std::wstring pasted;
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                    pasted = text;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
            if (!accepts(pasted)) {
                MessageBeep(MB_OK);
                return 0;
            }
        }
        return DefSubclassProc(handle, message, wParam, lParam);
    }
};

class TextBox : public EditBox {
public:
    TextBox(Win32Window& window, const ControlSpec& row) : EditBox(window, row)
    {
        adopt(createChild(L"EDIT", L"",
                          WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                          WS_EX_CLIENTEDGE));
        // No limit short of the system's: a whole document may be pasted as the text before.
        SendMessageW(m_handle, EM_SETLIMITTEXT, 0, 0);
        SetWindowSubclass(m_handle, passTab, 0, 0);
    }

    // The box keeps line breaks as CR LF; the program's texts have LF alone, as typed on any system.
    std::optional<std::string> readText(Property, FontField) const override
    {
        const std::wstring text = WindowText(m_handle);
        std::wstring lines;
        lines.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
                lines.push_back(text[i]);
        return ProgramTextFromWide(lines);
    }
    void writeText(Property, FontField, std::string_view bytes) override
    {
        const std::wstring text = WideFromProgramText(bytes);
        std::wstring lines;
        lines.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
                lines.push_back(L'\r');
            lines.push_back(text[i]);
        }
        SetWindowTextW(m_handle, lines.c_str());
    }

private:
    // Tab moves the focus on, as in every other box, instead of typing a tab.
    static LRESULT CALLBACK passTab(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR)
    {
        if (message == WM_GETDLGCODE) {
            LRESULT code = DefSubclassProc(handle, message, wParam, lParam);
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
                code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
            return code;
        }
        return DefSubclassProc(handle, message, wParam, lParam);
    }
};

} // namespace

std::unique_ptr<Win32Control> BuildControl(Win32Window& window, const ControlSpec& row)
{
    switch (row.kind) {
    case ControlKind::CheckBox:
        return std::make_unique<CheckBox>(window, row);
    case ControlKind::Button:
        return std::make_unique<Button>(window, row);
    case ControlKind::TransparentLabel:
        return std::make_unique<Label>(window, row);
    case ControlKind::NumberBox:
        return std::make_unique<NumberBox>(window, row);
    case ControlKind::TextEdit:
        return std::make_unique<TextBox>(window, row);
    case ControlKind::FontDialog:
        return std::make_unique<FontDialogControl>(window, row);
    case ControlKind::Timer:
        break;
    }
    // The core keeps timers itself.
    return nullptr;
}
