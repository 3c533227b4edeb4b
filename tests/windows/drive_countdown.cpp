// The real countdown.exe driven from a second program through window messages, as assistive
// technology and automation tools drive a Windows program: texts set with WM_SETTEXT, buttons pressed
// with BM_CLICK, the display line read with WM_GETTEXT, windows closed with WM_CLOSE; over a slide show,
// the presenter's keys and the teacher's click are real input (SendInput). Each test starts
// the program afresh, waits for each step with a generous deadline, and ends the program if it fails.

#include "font_dialog_controls.h"
#include "program_from_outside.h"
#include "slideshow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

using namespace std::chrono_literals;
constexpr auto patience = 30s;

using namespace font_dialog_controls;
using namespace program_from_outside;

std::wstring programPath()
{
    const char* path = std::getenv("COUNTDOWN_EXE");
    std::string windowsPath = path ? path : "countdown.exe";
    // Under Wine a Unix path names drive Z:.
    if (!windowsPath.empty() && windowsPath.front() == '/')
        windowsPath = "Z:" + windowsPath;
    for (char& c : windowsPath)
        if (c == '/')
            c = '\\';
    return {windowsPath.begin(), windowsPath.end()};
}

// Polls until the condition holds or the deadline passes.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds deadline = patience)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string utf8(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr,
                        nullptr);
    return bytes;
}

class CountdownProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start(programPath().c_str(), m_process))
            << "step: starting " << utf8(programPath()) << " failed with error " << GetLastError();
        ASSERT_TRUE(eventually([this] { return settingsWindow() != nullptr; }))
            << "step: the settings window 倒计时设置 did not appear";
    }

    void TearDown() override
    {
        if (!m_process.hProcess)
            return;
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, 10000);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }

    HWND settingsWindow() const { return FindWindowOf(m_process.dwProcessId, IsSettingsWindow); }
    HWND countdownWindow() const { return FindWindowOf(m_process.dwProcessId, IsCountdownWindow); }
    HWND fontDialog() const
    {
        return FindWindowOf(m_process.dwProcessId, [](HWND window) {
            return ClassOf(window) == L"#32770" && GetDlgItem(window, faceBox);
        });
    }

    // The settings window's boxes, in its order: hours, minutes, seconds, before, after, completion.
    HWND box(std::size_t index) const { return ChildOf(settingsWindow(), L"Edit", index); }

    HWND button(const wchar_t* caption) const
    {
        for (HWND child : ChildrenOf(settingsWindow(), L"Button"))
            if (TextOf(child) == caption)
                return child;
        return nullptr;
    }

    HWND displayLabel() const
    {
        const HWND window = countdownWindow();
        if (!window)
            return nullptr;
        const auto labels = ChildrenOf(window, L"CountdownLabel");
        return labels.empty() ? nullptr : labels.front();
    }

    std::wstring displayLine() const
    {
        const HWND label = displayLabel();
        return label ? TextOf(label) : L"<no countdown window>";
    }

    void type(std::size_t index, const std::wstring& text)
    {
        const HWND target = box(index);
        ASSERT_NE(target, nullptr) << "step: finding box " << index;
        SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    void check(const wchar_t* option)
    {
        const HWND target = button(option);
        ASSERT_NE(target, nullptr) << "step: finding the option " << utf8(option);
        SendMessageW(target, BM_CLICK, 0, 0);
        ASSERT_EQ(SendMessageW(target, BM_GETCHECK, 0, 0), BST_CHECKED) << "step: checking " << utf8(option);
    }

    void start(const std::wstring& hours, const std::wstring& minutes, const std::wstring& seconds)
    {
        type(0, hours);
        type(1, minutes);
        type(2, seconds);
        const HWND setButton = button(L"设置");
        ASSERT_NE(setButton, nullptr) << "step: finding the button 设置";
        SendMessageW(setButton, BM_CLICK, 0, 0);
        ASSERT_TRUE(eventually([this] { return displayLabel() != nullptr; }))
            << "step: the countdown window did not open after 设置";
    }

    void waitForLine(const std::wstring& expected, const char* step)
    {
        ASSERT_TRUE(eventually([&] { return displayLine() == expected; }))
            << "step: " << step << ": expected " << utf8(expected) << ", the line reads "
            << utf8(displayLine());
    }

    // Opens the font dialog with a press on the line, as the user does, and waits for it.
    HWND openFontDialog()
    {
        PostMessageW(displayLabel(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        PostMessageW(displayLabel(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        HWND dialog = nullptr;
        eventually([&] { return (dialog = fontDialog()) != nullptr; });
        return dialog;
    }

    static LRESULT selectedColour(HWND dialog)
    {
        const HWND colours = GetDlgItem(dialog, colourBox);
        return SendMessageW(colours, CB_GETITEMDATA, SendMessageW(colours, CB_GETCURSEL, 0, 0), 0);
    }

    void closeDialog(HWND dialog, int buttonId)
    {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
        ASSERT_TRUE(eventually([this] { return fontDialog() == nullptr; }))
            << "step: the font dialog stayed open";
    }

    DWORD waitForExit()
    {
        if (WaitForSingleObject(m_process.hProcess, 30000) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

    PROCESS_INFORMATION m_process{};
};

TEST_F(CountdownProgram, ShowsTheRunningLineThenTheZeroLineWithTheTextsAround)
{
    type(3, L"距离下课");
    type(4, L"结束");
    start(L"", L"0", L"３");
    // The label shows its own caption until the first refresh finds a line.
    waitForLine(L"距离下课0时0分2秒结束", "the first running line");
    waitForLine(L"距离下课0时0分0秒结束", "the zero line");
    // Without the options the window stays, and the line stays at zero.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(displayLine(), L"距离下课0时0分0秒结束");
}

TEST_F(CountdownProgram, NumberBoxesRefuseWhatIsNoNumber)
{
    const HWND seconds = box(2);
    ASSERT_NE(seconds, nullptr);
    for (wchar_t key : {L'1', L'x', L'2', L'分'})
        SendMessageW(seconds, WM_CHAR, key, 0);
    EXPECT_EQ(TextOf(seconds), L"12");
}

TEST_F(CountdownProgram, FullScreenMaximisesTheCountdownWindow)
{
    check(L"全屏倒计时");
    start(L"0", L"1", L"0");
    ASSERT_TRUE(eventually([this] { return IsZoomed(countdownWindow()) != FALSE; }))
        << "step: the countdown window is not maximised";
    RECT client{};
    GetClientRect(countdownWindow(), &client);
    RECT label{};
    GetClientRect(displayLabel(), &label);
    // The line follows the window's size.
    EXPECT_EQ(label.right, client.right);
    EXPECT_EQ(label.bottom, client.bottom);
}

// The settings window stays where the person works; the line fills another monitor's work area.
// Runs where Wine sees two monitors (tests/windows/on_two_screens.sh).
TEST_F(CountdownProgram, FullScreenFillsTheMonitorAcrossFromTheSettingsWindow)
{
    if (GetSystemMetrics(SM_CMONITORS) < 2)
        GTEST_SKIP() << "one monitor on this display";
    RECT settingsBefore{};
    GetWindowRect(settingsWindow(), &settingsBefore);
    const HMONITOR own = MonitorFromWindow(settingsWindow(), MONITOR_DEFAULTTONEAREST);

    check(L"全屏倒计时");
    start(L"0", L"5", L"0");
    ASSERT_TRUE(eventually([this] { return IsZoomed(countdownWindow()) != FALSE; }))
        << "step: the countdown window is not maximised";
    const HMONITOR shown = MonitorFromWindow(countdownWindow(), MONITOR_DEFAULTTONEAREST);
    ASSERT_NE(shown, own) << "step: the line is on the settings window's monitor";
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(shown, &monitor));
    // Maximised, the frame's sizing borders reach past the work area, as on Windows.
    RECT frame{};
    GetWindowRect(countdownWindow(), &frame);
    RECT covered{};
    IntersectRect(&covered, &frame, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&covered, &monitor.rcWork))
        << "step: the window " << frame.left << "," << frame.top << " to " << frame.right << ","
        << frame.bottom << " does not fill the work area " << monitor.rcWork.left << "," << monitor.rcWork.top
        << " to " << monitor.rcWork.right << "," << monitor.rcWork.bottom;
    RECT settingsAfter{};
    GetWindowRect(settingsWindow(), &settingsAfter);
    EXPECT_TRUE(EqualRect(&settingsAfter, &settingsBefore)) << "step: the settings window moved";
}

TEST_F(CountdownProgram, OnAProjectorTheWindowIsNamedAndThePointerHidesWhileTheMouseIsStill)
{
    check(L"全屏倒计时");
    start(L"0", L"5", L"0");
    ASSERT_TRUE(eventually([this] { return IsZoomed(countdownWindow()) != FALSE; }))
        << "step: the countdown window is not maximised";
    EXPECT_EQ(TextOf(countdownWindow()), L"倒计时") << "the task bar and Alt+Tab show this name";

    const auto pointerShows = [] {
        CURSORINFO pointer{};
        pointer.cbSize = sizeof pointer;
        return GetCursorInfo(&pointer) && pointer.hCursor != nullptr;
    };
    RECT frame{};
    GetWindowRect(countdownWindow(), &frame);
    const POINT centre{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    SetCursorPos(centre.x, centre.y);
    EXPECT_TRUE(eventually([&] { return !pointerShows(); }))
        << "step: the pointer still shows over the line after the mouse stood still";
    SetCursorPos(centre.x + 40, centre.y + 40);
    EXPECT_TRUE(eventually(pointerShows)) << "step: the pointer stayed hidden after the mouse moved";
}

TEST_F(CountdownProgram, FontDialogOffersTheLineLookAndKeepsOnlyAConfirmedChoice)
{
    start(L"1", L"0", L"0");
    HWND dialog = openFontDialog();
    ASSERT_NE(dialog, nullptr) << "step: a press on the line did not open the font dialog";
    // It offers the line as drawn: a face the system has, at 19 pixels (14 points at 96 DPI), black.
    EXPECT_NE(TextOf(GetDlgItem(dialog, faceBox)), L"");
    EXPECT_EQ(TextOf(GetDlgItem(dialog, sizeBox)), L"14");
    EXPECT_EQ(selectedColour(dialog), RGB(0, 0, 0));
    ASSERT_TRUE(ChooseColour(dialog, RGB(255, 0, 0))) << "step: the dialog offers no red";
    SendMessageW(GetDlgItem(dialog, underlineOption), BM_CLICK, 0, 0);
    closeDialog(dialog, IDOK);

    // The next dialog starts from the confirmed choice; a cancelled one changes nothing.
    dialog = openFontDialog();
    ASSERT_NE(dialog, nullptr) << "step: the font dialog did not open a second time";
    EXPECT_EQ(selectedColour(dialog), RGB(255, 0, 0));
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, underlineOption), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_TRUE(ChooseColour(dialog, RGB(0, 0, 255)));
    closeDialog(dialog, IDCANCEL);

    dialog = openFontDialog();
    ASSERT_NE(dialog, nullptr) << "step: the font dialog did not open a third time";
    EXPECT_EQ(selectedColour(dialog), RGB(255, 0, 0));
    closeDialog(dialog, IDCANCEL);
    // The countdown went on meanwhile.
    EXPECT_TRUE(eventually([this] { return displayLine().find(L"0时59分") != std::wstring::npos; }));
}

TEST_F(CountdownProgram, ClosingTheCountdownWindowLeavesTheSettingsAndTheTick)
{
    start(L"0", L"0", L"30");
    waitForLine(L"0时0分29秒", "the first running line");
    PostMessageW(countdownWindow(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(eventually([this] { return countdownWindow() == nullptr; }))
        << "step: the countdown window did not close";
    ASSERT_NE(settingsWindow(), nullptr) << "step: the settings window closed with it";
    EXPECT_EQ(WaitForSingleObject(m_process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    // Opened again, the window is built anew and shows the counters that went on meanwhile.
    const HWND setButton = button(L"设置");
    type(2, L"5");
    SendMessageW(setButton, BM_CLICK, 0, 0);
    waitForLine(L"0时0分4秒", "the line after opening the window again");
}

// Countdowns of 4 seconds one after another, as a teacher runs them: press 设置, watch the line reach
// zero, close the countdown window, press 设置 again. Read every 10 ms, each run shows 3, 2, 1 and 0
// seconds in order, each about a second after the last, and never the last run's line.
TEST_F(CountdownProgram, EverySecondIsShownOnceInOrderRunAfterRun)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<std::wstring> expected{L"0时0分3秒", L"0时0分2秒", L"0时0分1秒", L"0时0分0秒"};
    type(2, L"4");
    const HWND setButton = button(L"设置");
    ASSERT_NE(setButton, nullptr) << "step: finding the button 设置";
    for (int run = 1; run <= 10; ++run) {
        SendMessageW(setButton, BM_CLICK, 0, 0);
        std::vector<std::wstring> shown;
        std::vector<Clock::time_point> shownAt;
        for (const auto end = Clock::now() + 15s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            const std::wstring line = displayLine();
            if (line.find(L"时") == std::wstring::npos || (!shown.empty() && shown.back() == line))
                continue;
            shown.push_back(line);
            shownAt.push_back(Clock::now());
            if (line == expected.back())
                break;
        }
        ASSERT_EQ(shown, expected) << "step: run " << run << ", the seconds shown";
        // Wide bounds, for a loaded machine: a second shown twice leaves a gap of 2 s, a skipped one
        // a gap near 0.
        for (std::size_t i = 1; i < shownAt.size(); ++i)
            EXPECT_TRUE(shownAt[i] - shownAt[i - 1] >= 400ms && shownAt[i] - shownAt[i - 1] <= 1600ms)
                << "run " << run << ": " << utf8(shown[i]) << " came "
                << std::chrono::duration_cast<std::chrono::milliseconds>(shownAt[i] - shownAt[i - 1]).count()
                << " ms after the line before";
        PostMessageW(countdownWindow(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(eventually([this] { return countdownWindow() == nullptr; }))
            << "step: run " << run << ", the countdown window did not close";
    }
}

TEST_F(CountdownProgram, ClosingTheSettingsWindowEndsTheProgramWithCodeZero)
{
    const struct Case {
        const char* name;
        bool countdownRunning;
        bool dialogOpen;
    } cases[] = {
        {"at once", false, false},
        {"with the countdown window open", true, false},
        {"with the font dialog open", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!settingsWindow()) {
            TearDown();
            m_process = {};
            SetUp();
        }
        if (c.countdownRunning)
            start(L"0", L"5", L"0");
        if (c.dialogOpen) {
            ASSERT_NE(openFontDialog(), nullptr) << "step: opening the font dialog";
        }
        PostMessageW(settingsWindow(), WM_CLOSE, 0, 0);
        EXPECT_EQ(waitForExit(), 0u) << "step: the program did not end with code 0";
    }
}

// Over a slide show of the test's own, full screen and holding the keyboard, as the lesson runs on the
// one screen most rooms have. Wine keeps Windows' own stacking and foreground, which the Windows API
// reports, whatever its X11 picture shows.
class OverASlideshow : public CountdownProgram {
protected:
    void SetUp() override
    {
        CountdownProgram::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(m_slideshow.handle(), nullptr) << "step: the slide show did not open";
        // The settings window is found once it is visible, and takes the keyboard just after: the
        // slide show takes it from there.
        ASSERT_TRUE(eventually([this] { return GetForegroundWindow() == settingsWindow(); }))
            << "step: the settings window did not get the keyboard as it opened";
        takeTheKeyboard();
    }

    // The presenter goes back to the slide show, as a click on it or Alt+Tab does.
    void takeTheKeyboard()
    {
        m_slideshow.takeTheKeyboard();
        ASSERT_TRUE(eventually([this] { return GetForegroundWindow() == m_slideshow.handle(); }))
            << "step: the slide show did not get the keyboard; " << utf8(TextOf(GetForegroundWindow()))
            << " has it";
    }

    // 设置 pressed from outside, as an automation tool presses it: the settings window is not
    // activated by it, so whoever had the keyboard still has it unless the countdown takes it.
    void startCountdown(const std::wstring& seconds)
    {
        type(0, L"0");
        type(1, L"0");
        type(2, seconds);
        SendMessageW(button(L"设置"), BM_CLICK, 0, 0);
        ASSERT_TRUE(eventually([this] { return displayLabel() != nullptr; }))
            << "step: the countdown window did not open after 设置";
    }

    static POINT centreOf(HWND window)
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // The window that a press at the centre of `window` reaches: is it that window, or one above it?
    static bool inFront(HWND window)
    {
        return window && GetAncestor(WindowFromPoint(centreOf(window)), GA_ROOT) == window;
    }

    static bool topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

    void expectInFront(const char* when)
    {
        const HWND window = countdownWindow();
        ASSERT_NE(window, nullptr) << "step: " << when << ", no countdown window";
        EXPECT_TRUE(topmost(window)) << "step: " << when << ", the countdown window is not topmost";
        EXPECT_TRUE(inFront(window)) << "step: " << when << ", the slide show covers the countdown window";
    }

    // The clicker's Page Down: reaches the slide show, and only it.
    void expectTheSlideshowTurns(const char* when)
    {
        EXPECT_EQ(GetForegroundWindow(), m_slideshow.handle())
            << "step: " << when << ", the slide show lost the keyboard";
        const int before = m_slideshow.pageDowns();
        INPUT keys[2]{};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = VK_NEXT;
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
        EXPECT_TRUE(eventually([&] { return m_slideshow.pageDowns() == before + 1; }, 10s))
            << "step: " << when << ", Page Down did not reach the slide show";
    }

    // A press of the primary button at the centre of `window`, as the mouse gives it, or as Windows
    // gives a tap on a touch screen: the same button with a signature in the message's extra
    // information.
    static void press(HWND window, ULONG_PTR extraInfo = 0)
    {
        const POINT at = centreOf(window);
        INPUT steps[3]{};
        for (INPUT& step : steps) {
            step.type = INPUT_MOUSE;
            step.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
            step.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
            step.mi.dwExtraInfo = extraInfo;
        }
        steps[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        steps[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
        steps[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
        SendInput(3, steps, sizeof(INPUT));
    }

    slideshow::Slideshow m_slideshow;
};

TEST_F(OverASlideshow, StaysInFrontAndLeavesTheSlideshowItsKeysOverRefreshes)
{
    startCountdown(L"30");
    expectInFront("opened over the slide show");
    expectTheSlideshowTurns("opened over the slide show");
    takeTheKeyboard();
    expectInFront("after the slide show took the keyboard");
    for (int refresh = 1; refresh <= 3; ++refresh) {
        SCOPED_TRACE("refresh " + std::to_string(refresh));
        const std::wstring before = displayLine();
        ASSERT_TRUE(eventually([&] { return displayLine() != before; })) << "step: no refresh came";
        expectInFront("after a refresh");
        expectTheSlideshowTurns("after a refresh");
    }
}

TEST_F(OverASlideshow, AtZeroTheSlideshowKeepsItsKeys)
{
    const struct Case {
        const char* name;
        const wchar_t* option;
    } cases[] = {
        {"the completion text at zero", L"倒计时完毕是否显示内容"},
        {"closed at zero", L"倒计时完毕是否关闭倒计时页面"},
    };
    type(5, L"下课了");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(c.option);
        startCountdown(L"2");
        if (c.option == cases[0].option) {
            waitForLine(L"下课了", "the completion text at zero");
            expectInFront("with the completion text");
            // The next refreshes write the zero line and the text again.
            const auto end = std::chrono::steady_clock::now() + 1500ms;
            while (std::chrono::steady_clock::now() < end && GetForegroundWindow() == m_slideshow.handle())
                std::this_thread::sleep_for(20ms);
        } else {
            ASSERT_TRUE(eventually([this] { return countdownWindow() == nullptr; }))
                << "step: the countdown window did not close at zero";
        }
        expectTheSlideshowTurns(c.name);
        SendMessageW(button(c.option), BM_CLICK, 0, 0);
        if (HWND window = countdownWindow()) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            ASSERT_TRUE(eventually([this] { return countdownWindow() == nullptr; }));
        }
    }
}

TEST_F(OverASlideshow, AClickOrATapOpensTheFontDialogAndTheSlideshowGetsItsKeysBack)
{
    const struct Case {
        const char* name;
        ULONG_PTR extraInfo;
    } cases[] = {
        {"a click", 0},
        // What Windows marks a mouse message with that a touch screen's tap became.
        {"a tap", 0xFF515700 | 0x80},
    };
    startCountdown(L"300");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(displayLabel(), c.extraInfo);
        HWND dialog = nullptr;
        ASSERT_TRUE(eventually([&] { return (dialog = fontDialog()) != nullptr; }))
            << "step: " << c.name << " on the line did not open the font dialog";
        // The dialog is in front of the slide show too, and has the keyboard while it is open.
        EXPECT_TRUE(inFront(dialog)) << "step: the slide show covers the font dialog";
        EXPECT_TRUE(eventually([&] { return GetForegroundWindow() == dialog; }))
            << "step: the font dialog does not have the keyboard";
        closeDialog(dialog, IDCANCEL);
        EXPECT_TRUE(eventually([this] { return GetForegroundWindow() == m_slideshow.handle(); }))
            << "step: the keyboard did not go back to the slide show after the dialog closed";
        expectTheSlideshowTurns("after the font dialog closed");
        expectInFront("after the font dialog closed");
    }
}

// Maximised, by 全屏倒计时 or by its frame, it is an ordinary window; restored, in front again.
TEST_F(OverASlideshow, MaximisedItIsAnOrdinaryWindow)
{
    check(L"全屏倒计时");
    startCountdown(L"300");
    const HWND window = countdownWindow();
    ASSERT_TRUE(eventually([&] { return IsZoomed(window) != FALSE; }))
        << "step: the countdown window is not maximised";
    EXPECT_FALSE(topmost(window)) << "step: maximised by 全屏倒计时, the countdown window is topmost";
    const struct Step {
        const char* name;
        WPARAM command;
        bool maximised;
    } steps[] = {
        {"restored by its frame", SC_RESTORE, false},
        {"maximised by its frame", SC_MAXIMIZE, true},
        {"restored again", SC_RESTORE, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        PostMessageW(window, WM_SYSCOMMAND, step.command, 0);
        ASSERT_TRUE(eventually([&] { return (IsZoomed(window) != FALSE) == step.maximised; }))
            << "step: " << step.name << ", the window state did not follow";
        EXPECT_TRUE(eventually([&] { return topmost(window) == !step.maximised; }))
            << "step: " << step.name << ", topmost is " << topmost(window);
    }
}

} // namespace
