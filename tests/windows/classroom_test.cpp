// countdown.exe's program on the Win32 run time, in this process, as a classroom PC runs it: captions
// that fit at every scale, every box named for a screen reader, the display held awake only while the
// countdown window is open, and drawing that leaves no device context or GDI object behind.

#include "program/countdown_window/countdown_window.h"
#include "program/program.h"
#include "program/program_windows.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/win32/accessible_name.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/scoped_gdi.h"
#include "runtimes/win32/win32_window_runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// The property ids of oleacc.h defined here, for the stand-in annotation service to tell the name by.
#include <initguid.h>

#include <oleacc.h>

namespace {

using namespace std::chrono_literals;

class ProgramOnWin32 : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_runtime = std::make_unique<Win32WindowRuntime>(ProgramWindows());
        InstallRuntime(m_runtime.get());
        StartProgram();
        ASSERT_TRUE(pumpUntil([this] { return visible(Window::SettingsWindow); }))
            << "the settings window never showed";
        settle();
    }
    void TearDown() override { m_runtime.reset(); }

    Win32WindowRuntime& runtime() { return *m_runtime; }
    bool visible(Window window) const
    {
        HWND handle = m_runtime->handle(window);
        return handle && IsWindowVisible(handle);
    }

    // Dispatches what comes, timers and paints included, until `done`; false when the deadline came
    // first.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = 20s)
    {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            MSG message{};
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return true;
    }

    // Dispatches what is queued now, such as what showing a window posted.
    static void settle()
    {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // Fills in the seconds and presses 设置, as the user does, and waits for the countdown window.
    void startCountdown(const char* seconds)
    {
        runtime().WriteProperty(Settings::编辑框_秒, Property::Content, FontField::None, seconds);
        SendMessageW(runtime().handle(Settings::按钮1), BM_CLICK, 0, 0);
        ASSERT_TRUE(pumpUntil([this] { return visible(Window::CountdownWindow); }))
            << "the countdown window never showed after 设置";
    }

private:
    std::unique_ptr<Win32WindowRuntime> m_runtime;
};

// What this thread asks of the system's power management now. SetThreadExecutionState only answers
// with the state before a call, so the state is read by a call and put back by a second one.
bool displayHeldAwake()
{
    const EXECUTION_STATE state = SetThreadExecutionState(ES_CONTINUOUS);
    SetThreadExecutionState(state);
    return (state & (ES_CONTINUOUS | ES_DISPLAY_REQUIRED)) == (ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
}

enum class Closing { ByTheUser, ByTheCompletionOption, WithTheSettingsWindow };

struct AwakeCase {
    const char* name;
    Closing closing;
};
void PrintTo(const AwakeCase& row, std::ostream* out)
{
    *out << row.name;
}

class DisplayAwake : public ProgramOnWin32, public ::testing::WithParamInterface<AwakeCase> {};

TEST_P(DisplayAwake, IsHeldWhileTheCountdownWindowIsOpenAndLetGoWhenItCloses)
{
    const Closing closing = GetParam().closing;
    EXPECT_FALSE(displayHeldAwake()) << "held before any countdown window opened";
    if (closing == Closing::ByTheCompletionOption)
        runtime().WriteProperty(Settings::选择框2, Property::Checked, FontField::None, 1);
    ASSERT_NO_FATAL_FAILURE(startCountdown(closing == Closing::ByTheCompletionOption ? "1" : "100"));
    EXPECT_TRUE(displayHeldAwake()) << "the countdown window is open but the display is not held";

    switch (closing) {
    case Closing::ByTheUser:
        SendMessageW(runtime().handle(Window::CountdownWindow), WM_CLOSE, 0, 0);
        break;
    case Closing::ByTheCompletionOption:
        break; // at zero, one second on
    case Closing::WithTheSettingsWindow:
        SendMessageW(runtime().handle(Window::SettingsWindow), WM_CLOSE, 0, 0);
        break;
    }
    ASSERT_TRUE(pumpUntil([this] { return !visible(Window::CountdownWindow); }))
        << "the countdown window did not close";
    EXPECT_FALSE(displayHeldAwake()) << "the countdown window closed but the display is still held";
}

INSTANTIATE_TEST_SUITE_P(Closing, DisplayAwake,
                         ::testing::Values(AwakeCase{"ByTheUser", Closing::ByTheUser},
                                           AwakeCase{"ByTheCompletionOption", Closing::ByTheCompletionOption},
                                           AwakeCase{"WithTheSettingsWindow",
                                                     Closing::WithTheSettingsWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

using GdiHandles = ProgramOnWin32;

// A day's worth of font choices and refreshes and more: every font, bitmap and device context that
// drawing the line takes is given back.
TEST_F(GdiHandles, DrawingTheLineTwentyThousandTimesLeavesTheCountWhereItBegan)
{
    const int beforeOpening = LiveGdiHandles();
    ASSERT_NO_FATAL_FAILURE(startCountdown("100"));
    const HWND line = runtime().handle(Countdown::透明标签1);
    UpdateWindow(line);
    const int whileOpen = LiveGdiHandles();

    // The system's own view as well as the holders' count: every font the line was drawn in and then
    // replaced is gone from the process (a handle's value is not given again while it could be stale).
    std::vector<HGDIOBJ> drawnFonts;
    for (int round = 0; round < 20'000; ++round) {
        runtime().WriteProperty(Countdown::透明标签1, Property::Font, FontField::Size, 19 + round % 20);
        runtime().WriteProperty(Countdown::透明标签1, Property::Font, FontField::Bold, round % 2);
        runtime().WriteProperty(Countdown::透明标签1, Property::TextColour, FontField::None, round * 997);
        runtime().WriteProperty(Countdown::透明标签1, Property::Caption, FontField::None,
                                round % 2 ? "00:00:01" : "00:00:02");
        UpdateWindow(line);
        if (round % 1000 == 0)
            drawnFonts.push_back(reinterpret_cast<HGDIOBJ>(SendMessageW(line, WM_GETFONT, 0, 0)));
    }
    EXPECT_EQ(LiveGdiHandles(), whileOpen) << "after 20,000 font and colour changes and as many paints";
    ASSERT_EQ(GetObjectType(drawnFonts.front()), 0u) << "the line's first font was never deleted";
    for (HGDIOBJ font : drawnFonts)
        EXPECT_EQ(GetObjectType(font), 0u) << "a replaced font of the line is still in the process";

    SendMessageW(runtime().handle(Window::CountdownWindow), WM_CLOSE, 0, 0);
    ASSERT_TRUE(pumpUntil([this] { return !visible(Window::CountdownWindow); }));
    EXPECT_EQ(LiveGdiHandles(), beforeOpening) << "the closed countdown window left something live";
}

// Each holder deletes what it holds when it goes or takes another: the system no longer knows the handle.
TEST(ScopedGdi, EveryHolderGivesItsHandleBackToTheSystem)
{
    const ScopedDC screen(nullptr);
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;
    HGDIOBJ replaced = nullptr;
    HDC memory = nullptr;
    {
        ScopedFont heldFont(
            CreateFontW(-19, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
        ScopedBitmap heldBitmap(CreateCompatibleBitmap(screen, 8, 8));
        const ScopedMemoryDC heldDC(screen);
        font = heldFont.get();
        bitmap = heldBitmap.get();
        memory = heldDC;
        ASSERT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
        ASSERT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
        ASSERT_EQ(GetObjectType(memory), static_cast<DWORD>(OBJ_MEMDC));
        replaced = heldFont.get();
        heldFont =
            ScopedFont(CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
        EXPECT_EQ(GetObjectType(replaced), 0u) << "a font replaced by another is deleted";
        font = heldFont.get();
    }
    EXPECT_EQ(GetObjectType(font), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_EQ(GetObjectType(memory), 0u);
}

using ScreenReaderNames = ProgramOnWin32;

// What a screen reader asks the box through Active Accessibility; nothing when the system gives no
// accessible object or no name.
std::optional<std::string> accessibleNameOf(HWND box)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT asked = object->get_accName(self, &name);
    std::optional<std::string> utf8;
    if (SUCCEEDED(asked) && name)
        utf8 = Utf8FromWide(name);
    SysFreeString(name);
    object->Release();
    return utf8;
}

bool underWine()
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

TEST_F(ScreenReaderNames, EveryBoxOfTheSettingsWindowHasItsRowsName)
{
    EXPECT_TRUE(ScreenReaderNamesAvailable()) << "the system's annotation service (oleacc) could not be made";
    int boxes = 0;
    int unreadable = 0;
    for (const ControlSpec& row : SettingsWindowLayout.controls) {
        if (row.kind != ControlKind::NumberBox && row.kind != ControlKind::TextEdit)
            continue;
        ++boxes;
        SCOPED_TRACE(std::string(row.name));
        ASSERT_FALSE(row.accessibleName.empty()) << "the table gives this box no name";
        const std::optional<std::string> name =
            accessibleNameOf(runtime().handle({Window::SettingsWindow, row.name}));
        if (!name && underWine())
            ++unreadable;
        else
            EXPECT_EQ(name.value_or("(no accessible object)"), row.accessibleName);
    }
    EXPECT_EQ(boxes, 6) << "three number boxes and three text boxes";
    if (unreadable > 0)
        GTEST_SKIP()
            << "Wine's oleacc keeps no annotation (SetHwndPropStr is a stub) and gives an edit box no "
               "accessible object, so "
            << unreadable << " names could not be read back; Narrator on Windows reads them";
}

// The annotation service in the system's place, asked just as the system's would be: Wine's service
// keeps nothing, so this is what shows on any system that every box is named, on the object a screen
// reader reads it by, and its name taken back when it goes.
class RecordedNames : public IAccPropServices {
public:
    struct Annotation {
        HWND box;
        DWORD object;
        DWORD child;
        bool isTheName;
        std::string text;
        bool operator==(const Annotation&) const = default;
    };

    HRESULT WINAPI SetHwndPropStr(HWND box, DWORD object, DWORD child, MSAAPROPID property,
                                  LPCWSTR text) override
    {
        named.push_back(
            {box, object, child, IsEqualGUID(property, PROPID_ACC_NAME) != 0, Utf8FromWide(text)});
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND box, DWORD object, DWORD child, const MSAAPROPID* properties,
                                  int count) override
    {
        const bool theName = count == 1 && IsEqualGUID(properties[0], PROPID_ACC_NAME);
        forgotten.push_back({box, object, child, theName, {}});
        return S_OK;
    }

    // Nothing else is asked of it.
    HRESULT WINAPI QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return unasked();
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return unasked(); }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override
    {
        return unasked();
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return unasked(); }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return unasked(); }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override
    {
        return unasked();
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override
    {
        return unasked();
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override
    {
        return unasked();
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return unasked(); }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return unasked(); }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override
    {
        return unasked();
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return unasked(); }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return unasked(); }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override
    {
        return unasked();
    }

    std::vector<Annotation> named;
    std::vector<Annotation> forgotten;

private:
    static HRESULT unasked()
    {
        ADD_FAILURE() << "the annotation service was asked for something other than a box's name";
        return E_NOTIMPL;
    }
};

void PrintTo(const RecordedNames::Annotation& annotation, std::ostream* out)
{
    *out << "{box " << annotation.box << ", object " << static_cast<LONG>(annotation.object) << ", child "
         << static_cast<LONG>(annotation.child)
         << (annotation.isTheName ? ", the name " : ", another property ") << annotation.text << "}";
}

class NamesRecorded : public ProgramOnWin32 {
protected:
    // Before the program starts, so that its first window's boxes are named here.
    NamesRecorded() { AnnotateNamesWith(&recorded); }
    ~NamesRecorded() override { AnnotateNamesWith(nullptr); }

    RecordedNames recorded;
};

TEST_F(NamesRecorded, EveryBoxIsNamedOnceByItsRowAndTheNameIsTakenBackWithIt)
{
    // The client object, which a screen reader reads an edit box by; its window object is the frame.
    const auto onTheClient = [](HWND box, std::string text) {
        return RecordedNames::Annotation{box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, true,
                                         std::move(text)};
    };
    std::vector<RecordedNames::Annotation> names, takenBack;
    for (const ControlSpec& row : SettingsWindowLayout.controls)
        if (row.kind == ControlKind::NumberBox || row.kind == ControlKind::TextEdit) {
            const HWND box = runtime().handle({Window::SettingsWindow, row.name});
            names.push_back(onTheClient(box, std::string(row.accessibleName)));
            takenBack.push_back(onTheClient(box, {}));
        }
    ASSERT_EQ(names.size(), 6u) << "three number boxes and three text boxes";
    EXPECT_TRUE(std::ranges::is_permutation(recorded.named, names))
        << testing::PrintToString(recorded.named) << "\n given, not\n"
        << testing::PrintToString(names);

    runtime().CloseWindow(Window::SettingsWindow);
    EXPECT_TRUE(std::ranges::is_permutation(recorded.forgotten, takenBack))
        << testing::PrintToString(recorded.forgotten) << "\n taken back, not\n"
        << testing::PrintToString(takenBack);
}

// The window's pixels as drawn on the screen now, read back from its device context.
std::vector<std::uint32_t> pixelsOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom; // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(client.right) * client.bottom);
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

TEST_F(ProgramOnWin32, TheLineIsDrawnAgainForEachNewCaption)
{
    ASSERT_NO_FATAL_FAILURE(startCountdown("100"));
    const HWND line = runtime().handle(Countdown::透明标签1);
    const auto caption = [line] {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(line)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(GetWindowTextW(line, text.data(), static_cast<int>(text.size()))));
        return text;
    };
    // A caption that has been shown a while, all of its paint done...
    std::wstring shown = caption();
    ASSERT_TRUE(pumpUntil([&] { return caption() != shown; }, 10s)) << "the line did not change";
    shown = caption();
    UpdateWindow(line);
    settle();
    const std::vector<std::uint32_t> drawn = pixelsOf(line);
    ASSERT_FALSE(drawn.empty());
    // ...and the next one, which must be drawn in its place.
    ASSERT_TRUE(pumpUntil([&] { return caption() != shown; }, 10s)) << "the line did not change";
    UpdateWindow(line);
    settle();
    EXPECT_NE(pixelsOf(line), drawn) << "the line still shows " << Utf8FromWide(shown);
}

// The captions of the settings window at a classroom's scales, in the system's UI font set to each CJK
// face installed here: the tallest, WenQuanYi Micro Hei, and Noto Sans CJK.
struct FitCase {
    const char* name;
    const wchar_t* face;
    // What the system calls the face in a Chinese locale, where it differs.
    const wchar_t* localName;
};
void PrintTo(const FitCase& row, std::ostream* out)
{
    *out << row.name;
}

class CaptionsFit : public ProgramOnWin32, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override
    {
        m_saved.cbSize = sizeof m_saved;
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m_saved, &m_saved, 0));
        NONCLIENTMETRICSW metrics = m_saved;
        std::fill(std::begin(metrics.lfMessageFont.lfFaceName), std::end(metrics.lfMessageFont.lfFaceName),
                  L'\0');
        wcsncpy(metrics.lfMessageFont.lfFaceName, GetParam().face, LF_FACESIZE - 1);
        // For this process's session only: nothing is written to the prefix's settings.
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
        m_changed = true;
        ProgramOnWin32::SetUp();
    }
    void TearDown() override
    {
        ProgramOnWin32::TearDown();
        if (m_changed)
            SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof m_saved, &m_saved, 0);
    }

    // As a move to a screen of this scale tells the window.
    void moveToScale(UINT dpi)
    {
        HWND window = runtime().handle(Window::SettingsWindow);
        RECT frame{};
        GetWindowRect(window, &frame);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    }

private:
    NONCLIENTMETRICSW m_saved{};
    bool m_changed = false;
};

// The face that a font is drawn in, as the system chose it.
std::wstring drawnFace(HWND control, HFONT font)
{
    const ScopedDC dc(control);
    const ScopedSelect selected(dc, font);
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    return face;
}

// Where a caption is drawn smaller than the window's font, it is the largest size that fits: a size
// larger would not.
TEST_P(CaptionsFit, EveryCaptionFitsItsOwnRectangleAtEveryScale)
{
    int smaller = 0;
    for (const UINT dpi : {96u, 144u, 192u}) {
        moveToScale(dpi);
        for (const ControlSpec& row : SettingsWindowLayout.controls) {
            const bool captioned =
                row.kind == ControlKind::CheckBox ||
                (row.kind == ControlKind::TransparentLabel && !row.style && !row.caption.empty());
            if (!captioned)
                continue;
            SCOPED_TRACE(std::string(row.name) + " " + std::string(row.caption) + " at " +
                         std::to_string(dpi) + " DPI");
            const HWND control = runtime().handle({Window::SettingsWindow, row.name});
            const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
            ASSERT_TRUE(font);
            if (row.kind == ControlKind::CheckBox) {
                const std::wstring drawn = drawnFace(control, font);
                EXPECT_TRUE(drawn == GetParam().face || drawn == GetParam().localName)
                    << "measured in another face: " << Utf8FromWide(drawn);
            }
            RECT own{};
            GetClientRect(control, &own);
            // Never grown over the next control: the rectangle is the table's, scaled.
            EXPECT_EQ(own.right, MulDiv(row.rect.width, static_cast<int>(dpi), 96));
            EXPECT_EQ(own.bottom, MulDiv(row.rect.height, static_cast<int>(dpi), 96));
            // A check box's caption starts after the box and the gap the system leaves.
            const int box = row.kind == ControlKind::CheckBox
                                ? MulDiv(GetSystemMetrics(SM_CXMENUCHECK), static_cast<int>(dpi),
                                         GetDeviceCaps(ScopedDC(nullptr), LOGPIXELSY)) +
                                      MulDiv(4, static_cast<int>(dpi), 96)
                                : 0;
            const std::wstring caption = WideFromUtf8(row.caption);
            const auto neededIn = [&](HFONT measured) {
                RECT needed{0, 0, own.right - box, 0};
                const ScopedDC dc(control);
                const ScopedSelect selected(dc, measured);
                DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
                          DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
                return needed;
            };
            const RECT needed = neededIn(font);
            EXPECT_LE(needed.bottom, own.bottom) << "clipped: the caption needs more height than it has";
            EXPECT_LE(needed.right, own.right - box)
                << "clipped: a line of the caption is wider than its room";

            // The edit boxes are drawn in the window's font.
            const auto windowFont = reinterpret_cast<HFONT>(
                SendMessageW(runtime().handle(Settings::编辑框_秒), WM_GETFONT, 0, 0));
            LOGFONTW drawn{}, full{};
            ASSERT_TRUE(GetObjectW(font, sizeof drawn, &drawn));
            ASSERT_TRUE(GetObjectW(windowFont, sizeof full, &full));
            if (std::abs(drawn.lfHeight) >= std::abs(full.lfHeight))
                continue;
            ++smaller;
            drawn.lfHeight += drawn.lfHeight < 0 ? -1 : 1;
            const ScopedFont larger(CreateFontIndirectW(&drawn));
            const RECT neededLarger = neededIn(larger.get());
            EXPECT_TRUE(neededLarger.bottom > own.bottom || neededLarger.right > own.right - box)
                << "drawn at " << std::abs(drawn.lfHeight) - 1 << " px of the window's "
                << std::abs(full.lfHeight) << ", though a size larger fits too";
        }
    }
    // Whether a caption spills at all depends on the face's metrics as this Wine draws them (with Wine
    // 10, WenQuanYi Micro Hei fits every caption at full size); the other face still spills here.
    if (smaller == 0)
        std::cout << "no caption of " << GetParam().name
                  << " needed a smaller size here, so none was checked against the next size\n";
}

INSTANTIATE_TEST_SUITE_P(Faces, CaptionsFit,
                         ::testing::Values(FitCase{"WenQuanYiMicroHei", L"WenQuanYi Micro Hei",
                                                   L"文泉驿微米黑"},
                                           FitCase{"NotoSansCJK", L"Noto Sans CJK SC", L"Noto Sans CJK SC"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
