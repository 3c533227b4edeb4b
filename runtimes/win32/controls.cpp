#include "runtimes/win32/controls.h"

#include "program/seam/number_text.h"
#include "runtimes/win32/accessible_name.h"
#include "runtimes/win32/caption_fit.h"
#include "runtimes/win32/dpi.h"
#include "runtimes/win32/font_dialog.h"
#include "runtimes/win32/label.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/scoped_gdi.h"

#include <algorithm>
#include <commctrl.h>
#include <utility>

namespace {

class Win32CheckBox : public Win32Control {
public:
    Win32CheckBox(Win32Window& window, const ControlSpec& row) : Win32Control(window, row)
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

class Win32Button : public Win32Control {
public:
    Win32Button(Win32Window& window, const ControlSpec& row)
        : Win32Control(window, row), m_clicked(row.onEvent)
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

class Win32NumberBox : public EditBox {
public:
    Win32NumberBox(Win32Window& window, const ControlSpec& row) : EditBox(window, row)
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

class Win32TextBox : public EditBox {
public:
    Win32TextBox(Win32Window& window, const ControlSpec& row) : EditBox(window, row)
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
        return std::make_unique<Win32CheckBox>(window, row);
    case ControlKind::Button:
        return std::make_unique<Win32Button>(window, row);
    case ControlKind::TransparentLabel:
        return BuildLabel(window, row);
    case ControlKind::NumberBox:
        return std::make_unique<Win32NumberBox>(window, row);
    case ControlKind::TextEdit:
        return std::make_unique<Win32TextBox>(window, row);
    case ControlKind::FontDialog:
        return std::make_unique<Win32FontDialog>(window, row);
    case ControlKind::Timer:
        break;
    }
    // The core keeps timers itself.
    return nullptr;
}
