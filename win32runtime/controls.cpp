/*
 * Builds the native Win32 controls and gives each control kind a table of functions to build,
 * bind, read, write and close it. AdapterOf picks the table by kind, and its functions then work
 * on a BuiltControl: the child window in its handle, and in its state whatever the kind keeps
 * besides. build has to come first, because the other functions use that handle or cast that state
 * to the kind's own type. Labels are a window class painted here, while the number and text boxes
 * are system EDIT controls with a subclass procedure in front. Slots a kind has no use for get the
 * functions of no_property.
 */
#include "win32runtime/controls.h"

#include "win32runtime/font_values.h"
#include "win32runtime/program_text.h"

#include <algorithm>
#include <commctrl.h>
#include <cwctype>
#include <utility>

namespace no_property {
void bind(BuiltControl&, const ControlSpec&) {}
std::int32_t read(const BuiltControl&, Property, FontField)
{
    return 0;
}
// Nothing rather than an empty string, so that a caller can tell a missing property from a text
// that is empty.
std::optional<std::wstring> readText(const BuiltControl&, Property, FontField)
{
    return std::nullopt;
}
void write(BuiltControl&, Property, FontField, std::int32_t) {}
void writeText(BuiltControl&, Property, FontField, const std::wstring&) {}
void close(BuiltControl&) {}
} // namespace no_property

// Scans once from left to right and accepts when the scan reaches the end. "12a" stops at index 2
// of 3 and fails, and so does "- 5", since no digit may follow the second run of spaces. Digits
// are optional: an empty text or a lone "-" passes, which lets a user begin typing "-5".
bool IsNumberText(std::wstring_view text)
{
    std::size_t at = 0;
    const auto space = [&] {
        while (at < text.size() && std::iswspace(text[at]))
            ++at;
    };
    space();
    if (at < text.size() &&
        (text[at] == L'+' || text[at] == L'-' || text[at] == L'\uFF0B' || text[at] == L'\uFF0D'))
        ++at;
    while (at < text.size() &&
           ((text[at] >= L'0' && text[at] <= L'9') || (text[at] >= L'\uFF10' && text[at] <= L'\uFF19')))
        ++at;
    space();
    return at == text.size();
}

int FitCheckBoxCaption(HWND box, int width, int height)
{
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    // The buffer had one extra character for the terminating null; GetWindowTextW returns the
    // length without it, so the resize trims it off.
    caption.resize(
        static_cast<std::size_t>(GetWindowTextW(box, caption.data(), static_cast<int>(caption.size()))));
    HDC dc = GetDC(box);
    // A DC from GetDC starts with the system font, so the box's own font is selected to measure
    // the caption as it will be drawn.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    // Measured a little narrower than the box leaves its caption, so that a wrap is never missed.
    RECT needed{0, 0, std::max(1, width - GetSystemMetrics(SM_CXMENUCHECK) - 4), 0};
    // DT_CALCRECT draws nothing: it keeps the width, wraps the caption to it and sets
    // needed.bottom to the height of the lines.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    const int margin = 2 * GetSystemMetrics(SM_CYEDGE);
    const auto style = GetWindowLongPtrW(box, GWL_STYLE);
    // With a margin of 4 and a height of 20, a caption 16 high fits and 20 is returned; one 32
    // high does not, and 36 is returned.
    if (needed.bottom + margin <= height) {
        // BS_TOP is cleared as well as set, so a box that wrapped at an earlier width goes back to
        // its default vertical placement once its caption fits.
        SetWindowLongPtrW(box, GWL_STYLE, style & ~static_cast<LONG_PTR>(BS_TOP));
        return height;
    }
    SetWindowLongPtrW(box, GWL_STYLE, style | BS_TOP);
    return static_cast<int>(needed.bottom) + margin;
}

namespace {

// The child starts at 0, 0 with no size, so it shows nothing until it is given a rectangle.
HWND createChild(const wchar_t* systemClass, const std::wstring& caption, DWORD style, DWORD exStyle,
                 HWND window)
{
    return CreateWindowExW(exStyle, systemClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           window, nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::wstring windowText(HWND handle)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

namespace check_box {
void build(BuiltControl& control, HWND window, const ControlSpec& row)
{
    // A long caption wraps at the box's width, as the layout leaves room for.
    control.handle = createChild(L"BUTTON", WideFromUtf8(row.caption),
                                 WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE, 0, window);
    SendMessageW(control.handle, BM_SETCHECK, row.start == StartState::Checked ? BST_CHECKED : BST_UNCHECKED,
                 0);
}
std::int32_t read(const BuiltControl& control, Property property, FontField)
{
    // Any property other than Checked reads as 0 without asking the window.
    return property == Property::Checked && SendMessageW(control.handle, BM_GETCHECK, 0, 0) == BST_CHECKED
               ? 1
               : 0;
}
void write(BuiltControl& control, Property property, FontField, std::int32_t value)
{
    // Exactly 1 checks the box; 0, 2 and -1 all clear it.
    if (property == Property::Checked)
        SendMessageW(control.handle, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}
} // namespace check_box

namespace button {
void build(BuiltControl& control, HWND window, const ControlSpec& row)
{
    control.handle = createChild(L"BUTTON", WideFromUtf8(row.caption), WS_TABSTOP | BS_PUSHBUTTON, 0, window);
}
// A system button reports its clicks to the parent window as WM_COMMAND, so the handler is kept on
// the control and not with the button's window.
void bind(BuiltControl& control, const ControlSpec& row)
{
    control.clicked = row.onEvent;
}
} // namespace button

namespace label {

constexpr wchar_t labelClass[] = L"CountdownLabel";

// The control owns this object, and the label's window holds a plain pointer to it. drawnFont
// belongs to it and is deleted here; windowFont is borrowed through WM_SETFONT and must not be
// deleted.
struct LabelState : ControlState {
    ~LabelState() override
    {
        if (drawnFont)
            DeleteObject(drawnFont);
    }
    // Creates the styled font on first use and keeps it until the DPI differs or changed() drops
    // it. Going from 96 to 144 DPI deletes the first font and creates another for 144. Callers
    // borrow the result and must not delete it.
    HFONT fontAt(UINT dpi)
    {
        if (!styled)
            return windowFont;
        if (!drawnFont || drawnDpi != dpi) {
            if (drawnFont)
                DeleteObject(drawnFont);
            drawnFont = CreateFontAt(font, dpi);
            drawnDpi = dpi;
        }
        return drawnFont;
    }
    // Has to follow every edit of font, or fontAt would go on returning the font made from the old
    // values. The exchange leaves null behind, so the destructor cannot delete the same font
    // twice.
    void changed(HWND handle)
    {
        if (drawnFont)
            DeleteObject(std::exchange(drawnFont, nullptr));
        InvalidateRect(handle, nullptr, FALSE);
    }

    bool styled = false;
    LOGFONTW font{}; // at 96 DPI
    COLORREF colour = RGB(0, 0, 0);
    MouseHandler pressed = nullptr;
    HFONT windowFont = nullptr; // the window's, for a label without a style
    HFONT drawnFont = nullptr;
    // The DPI drawnFont was created for; it has no meaning while drawnFont is null.
    UINT drawnDpi = 0;
};

// Null until build stores the pointer, which it can do only once the window exists. Messages sent
// during creation therefore find no state.
LabelState* stateOf(HWND handle)
{
    return reinterpret_cast<LabelState*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

// Unstyled labels draw text alone over their background; styled ones compose background and text
// in a bitmap first. Both paths must reach EndPaint, or Windows would keep sending WM_PAINT.
void paint(HWND handle, LabelState& state)
{
    PAINTSTRUCT paint{};
    HDC screen = BeginPaint(handle, &paint);
    RECT client{};
    GetClientRect(handle, &client);
    if (!state.styled) {
        // The window's own captions never change: drawn straight onto whatever lies beneath them.
        HGDIOBJ oldFont = SelectObject(screen, state.fontAt(DpiOf(handle)));
        SetBkMode(screen, TRANSPARENT);
        SetTextColor(screen, state.colour);
        const std::wstring text = windowText(handle);
        DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &client, DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(screen, oldFont);
        EndPaint(handle, &paint);
        return;
    }
    // Drawn off screen and copied in one go, so that a refresh never shows the label blank.
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC because a new memory DC holds a monochrome bitmap, and one
    // compatible with that would lose the colours. The minimum of 1 covers a label that has no
    // size yet.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // A new bitmap has undefined content, and WM_ERASEBKGND clears nothing for this class, so the
    // background is filled here.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, state.fontAt(DpiOf(handle)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, state.colour);

    const std::wstring text = windowText(handle);
    // Centred both ways: the wrapped lines are measured first.
    const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_CENTER;
    RECT area = client;
    RECT measured = client;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    const LONG height = measured.bottom - measured.top;
    // In a client area 100 high, text 40 high starts at 30. Text as high as the area or higher
    // starts at 0, so its first lines stay visible and the end is cut off.
    if (height < client.bottom)
        area.top = (client.bottom - height) / 2;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);

    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // The old objects go back in first: a bitmap cannot be deleted while a DC has it selected, and
    // the font remains in use by the state.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(handle, &paint);
}

LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    LabelState* state = stateOf(handle);
    if (!state)
        return DefWindowProcW(handle, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        paint(handle, *state);
        return 0;
    // Nonzero reports the background as erased, so nothing is wiped before paint runs and the
    // label does not flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFONT:
        // DefWindowProcW does not store a font for a custom class, so the label has to remember
        // it. The low word of lParam asks for an immediate redraw.
        state->windowFont = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            InvalidateRect(handle, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        // Answers with the font really used for drawing, so a caller that measures the caption
        // gets matching sizes.
        return reinterpret_cast<LRESULT>(state->fontAt(DpiOf(handle)));
    case WM_SIZE:
        InvalidateRect(handle, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (state->pressed) {
            HandlerScope running;
            // The casts keep the sign of the coordinates: a low word of 0xFFFF means -1, not
            // 65535. wParam carries the flags of the keys and buttons held down.
            state->pressed(static_cast<std::int16_t>(LOWORD(lParam)),
                           static_cast<std::int16_t>(HIWORD(lParam)), static_cast<std::int32_t>(wParam));
        }
        return 0;
    default:
        return DefWindowProcW(handle, message, wParam, lParam);
    }
}

void registerClass()
{
    // The static's initialiser runs once, so further labels reuse the class and do not register it
    // again.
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
}

void build(BuiltControl& control, HWND window, const ControlSpec& row)
{
    registerClass();
    auto state = std::make_unique<LabelState>();
    if (const LabelStyle* style = row.style) {
        state->styled = true;
        state->font = StyledFont(*style);
    }
    // The caption is the window text, which is what WM_GETTEXT and a screen reader read.
    control.handle =
        createChild(labelClass, WideFromUtf8(row.caption), 0, row.style ? 0 : WS_EX_TRANSPARENT, window);
    SetWindowLongPtrW(control.handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.get()));
    // Moving the unique_ptr leaves the object where it is, so the pointer just stored in the
    // window stays valid.
    control.state = std::move(state);
}
// The cast is unchecked: the control must have been built by label::build.
LabelState& stateOf(const BuiltControl& control)
{
    return *static_cast<LabelState*>(control.state.get());
}
void bind(BuiltControl& control, const ControlSpec& row)
{
    stateOf(control).pressed = row.onMouse;
}
std::int32_t read(const BuiltControl& control, Property property, FontField field)
{
    switch (property) {
    case Property::Width:
        // rect holds the size before scaling, and resize scales it for the window alone, so a
        // width reads back as it was written at any DPI.
        return control.rect.width;
    case Property::Height:
        return control.rect.height;
    case Property::TextColour:
        return ColourValue(stateOf(control).colour);
    case Property::Font:
        return FontFieldValue(stateOf(control).font, field);
    default:
        return 0;
    }
}
// Font gives the face name whatever the field; every other property gives the caption.
std::optional<std::wstring> readText(const BuiltControl& control, Property property, FontField)
{
    return property == Property::Font ? std::wstring(stateOf(control).font.lfFaceName)
                                      : windowText(control.handle);
}
// SWP_NOMOVE makes the two zeros irrelevant, so the label keeps its position.
void resize(BuiltControl& control)
{
    const UINT dpi = DpiOf(control.handle);
    SetWindowPos(control.handle, nullptr, 0, 0, Scaled(control.rect.width, dpi),
                 Scaled(control.rect.height, dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void write(BuiltControl& control, Property property, FontField field, std::int32_t value)
{
    LabelState& state = stateOf(control);
    switch (property) {
    case Property::Width:
        // Negative sizes are stored as 0, so writing -20 reads back as 0.
        control.rect.width = std::max(0, value);
        resize(control);
        break;
    case Property::Height:
        control.rect.height = std::max(0, value);
        resize(control);
        break;
    case Property::TextColour:
        state.colour = ColourFromValue(value);
        state.changed(control.handle);
        break;
    case Property::Font:
        SetFontField(state.font, field, value);
        state.changed(control.handle);
        break;
    default:
        break;
    }
}
void writeText(BuiltControl& control, Property property, FontField field, const std::wstring& text)
{
    LabelState& state = stateOf(control);
    if (property == Property::Font && field == FontField::FaceName) {
        SetFaceName(state.font, text);
        state.changed(control.handle);
    } else if (property == Property::Caption) {
        SetWindowTextW(control.handle, text.c_str());
        // This class does not repaint itself when its text changes, so a new caption needs its own
        // invalidation. The cached font stays, as the look is the same.
        InvalidateRect(control.handle, nullptr, FALSE);
    }
}
} // namespace label

namespace edit_box {
// The property is ignored here and in writeText: both deal with the whole text of the box.
std::optional<std::wstring> readText(const BuiltControl& control, Property, FontField)
{
    return windowText(control.handle);
}
void writeText(BuiltControl& control, Property, FontField, const std::wstring& text)
{
    SetWindowTextW(control.handle, text.c_str());
}
} // namespace edit_box

namespace number_box {
// Keys and pastes that would leave something other than a number are refused, as typed.
LRESULT CALLBACK filter(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Tests the text as it would stand after the insertion, with the selection replaced. With "12"
    // and the caret at the end, "a" gives "12a" and is refused; "-" typed over a selected "12"
    // gives "-" and is accepted.
    const auto accepts = [handle](std::wstring_view inserted) {
        std::wstring text = windowText(handle);
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        text.replace(std::min<std::size_t>(start, text.size()), end - start, inserted);
        return IsNumberText(text);
    };
    // Codes below 0x20 are control keys such as Backspace (0x08) and Ctrl+V (0x16). They pass
    // through, and the paste that Ctrl+V causes is tested as WM_PASTE.
    if (message == WM_CHAR && wParam >= 0x20 && !accepts(std::wstring(1, static_cast<wchar_t>(wParam)))) {
        MessageBeep(MB_OK);
        return 0;
    }
    if (message == WM_PASTE && OpenClipboard(handle)) {
        std::wstring pasted;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                // The clipboard owns this memory, so the text is copied before it is unlocked.
                pasted = text;
                GlobalUnlock(data);
            }
        }
        // Closed before the message goes on, because the edit control opens the clipboard itself
        // to paste.
        CloseClipboard();
        if (!accepts(pasted)) {
            MessageBeep(MB_OK);
            return 0;
        }
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}
void build(BuiltControl& control, HWND window, const ControlSpec&)
{
    control.handle = createChild(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, window);
    SetWindowSubclass(control.handle, filter, 0, 0);
}
} // namespace number_box

namespace text_box {
// Tab moves the focus on, as in every other box, instead of typing a tab.
LRESULT CALLBACK passTab(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // lParam is null when the window is asked in general and points to a message when asked about
    // one key. Taking the two flags away for Tab leaves that key to the dialog keyboard handling,
    // which moves the focus.
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(handle, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
        return code;
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}
void build(BuiltControl& control, HWND window, const ControlSpec&)
{
    // ES_WANTRETURN lets Enter start a new line where a dialog would otherwise press its default
    // button.
    control.handle =
        createChild(L"EDIT", L"", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                    WS_EX_CLIENTEDGE, window);
    // No limit short of the system's: a whole document may be pasted as the text before.
    SendMessageW(control.handle, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(control.handle, passTab, 0, 0);
}
// The box keeps line breaks as CR LF; the program's texts have LF alone, as typed on any system.
std::optional<std::wstring> readText(const BuiltControl& control, Property, FontField)
{
    std::wstring text = windowText(control.handle);
    std::wstring lines;
    lines.reserve(text.size());
    // Drops a CR just when an LF follows: a CR LF b becomes a LF b, while a lone CR stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            lines.push_back(text[i]);
    return lines;
}
void writeText(BuiltControl& control, Property, FontField, const std::wstring& text)
{
    std::wstring lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Adds a CR where an LF has none before it: a LF b becomes a CR LF b, and an existing CR
        // LF is not doubled.
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            lines.push_back(L'\r');
        lines.push_back(text[i]);
    }
    SetWindowTextW(control.handle, lines.c_str());
}
} // namespace text_box

namespace timer {
TimerState& stateOf(const BuiltControl& control)
{
    return *static_cast<TimerState*>(control.state.get());
}
// A timer has no child window: build sets the state and leaves control.handle untouched, so the
// other timer functions must not use the handle.
void build(BuiltControl& control, HWND window, const ControlSpec&)
{
    // Stopped, as every timer starts; a handler gives it its period.
    control.state = std::make_unique<TimerState>(window);
}
void bind(BuiltControl& control, const ControlSpec& row)
{
    stateOf(control).timer.events().setFired(row.onEvent);
}
std::int32_t read(const BuiltControl& control, Property property, FontField)
{
    const GridEvents& events = stateOf(control).timer.events();
    return property == Property::Period ? static_cast<std::int32_t>(events.period().count()) : 0;
}
void write(BuiltControl& control, Property property, FontField, std::int32_t value)
{
    // Starting a running timer restarts its grid, so the next event comes a full period later.
    if (property == Property::Period)
        stateOf(control).timer.start(std::chrono::milliseconds(value));
}
// Stops the timer but keeps its TimerState, so a later read still finds an object.
void close(BuiltControl& control)
{
    stateOf(control).timer.stop();
}
} // namespace timer

using namespace no_property;

constexpr ControlAdapter checkBoxAdapter{check_box::build, bind, check_box::read, readText, check_box::write,
                                         writeText,        close};
constexpr ControlAdapter buttonAdapter{button::build, button::bind, read, readText, write, writeText, close};
constexpr ControlAdapter labelAdapter{label::build, label::bind,      label::read, label::readText,
                                      label::write, label::writeText, close};
// The entries are matched by position, so they must follow the member order of ControlAdapter. The
// number box borrows its text functions from edit_box and has no numeric properties.
constexpr ControlAdapter numberBoxAdapter{number_box::build,   bind, read, edit_box::readText, write,
                                          edit_box::writeText, close};
constexpr ControlAdapter textBoxAdapter{text_box::build,     bind, read, text_box::readText, write,
                                        text_box::writeText, close};
constexpr ControlAdapter timerAdapter{timer::build, timer::bind, timer::read, readText,
                                      timer::write, writeText,   timer::close};

} // namespace

// The adapters have static lifetime, so the returned reference stays valid. With no default case,
// a compiler can warn about a kind left out; a value outside the enumeration ends in abort.
const ControlAdapter& AdapterOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CheckBox:
        return checkBoxAdapter;
    case ControlKind::Button:
        return buttonAdapter;
    case ControlKind::TransparentLabel:
        return labelAdapter;
    case ControlKind::NumberBox:
        return numberBoxAdapter;
    case ControlKind::TextEdit:
        return textBoxAdapter;
    case ControlKind::Timer:
        return timerAdapter;
    case ControlKind::FontDialog:
        return fontDialogAdapter;
    }
    std::abort();
}
