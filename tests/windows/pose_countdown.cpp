// Starts countdown.exe and brings it to a state worth a screenshot, through window messages, then
// leaves it running and writes the screen rectangle to photograph, as WIDTHxHEIGHT+X+Y, to a file: not
// to standard output, which the program it starts holds open for as long as it runs. For the slide show,
// a full-screen window of its own that holds the keyboard, with the countdown in front of it, it stays
// running itself until it is ended.
//   pose_countdown countdown.exe settings|countdown|dialog|slideshow rectangle.txt

#include "tests/windows/program_from_outside.h"
#include "tests/windows/slideshow.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <windows.h>

namespace {

using namespace std::chrono_literals;
using namespace program_from_outside;

DWORD program = 0;
const wchar_t* rectangleFile = nullptr;

HWND waitFor(bool (*found)(HWND))
{
    if (HWND window = WaitForWindow(program, found))
        return window;
    std::fputs("pose_countdown: the window did not appear within 30 s\n", stderr);
    std::exit(1);
}

void print(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    if (FILE* file = _wfopen(rectangleFile, L"w")) {
        std::fprintf(file, "%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left,
                     rect.top);
        std::fclose(file);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
        return 2;
    rectangleFile = argv[3];
    const std::wstring stage = argv[2];
    PROCESS_INFORMATION process{};
    if (!Start(argv[1], process))
        return 1;
    program = process.dwProcessId;

    const HWND settings = waitFor(IsSettingsWindow);
    const wchar_t* texts[] = {L"", L"1", L"2", L"距离下课还有", L"，请抓紧时间"};
    for (int i = 0; i < 5; ++i)
        SendMessageW(ChildOf(settings, L"Edit", i), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texts[i]));
    if (stage == L"settings") {
        print(settings);
        return 0;
    }
    // The lesson full screen with the keyboard, before 设置 opens the countdown.
    std::unique_ptr<slideshow::Slideshow> lesson;
    if (stage == L"slideshow") {
        // The settings window takes the keyboard just after it shows; the slide show takes it from there.
        for (int wait = 0; wait < 200 && GetForegroundWindow() != settings; ++wait)
            std::this_thread::sleep_for(50ms);
        lesson = std::make_unique<slideshow::Slideshow>();
        lesson->takeTheKeyboard();
    }
    const HWND setButton = ChildOf(settings, L"Button", 3);
    if (lesson)
        // 设置 as its notification alone: a click, even BM_CLICK, focuses the button and so raises the
        // settings window, and Wine, which raises its X windows but never lowers them, would go on
        // drawing it over the slide show once the slide show is in front again.
        PostMessageW(settings, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(setButton), BN_CLICKED),
                     reinterpret_cast<LPARAM>(setButton));
    else
        SendMessageW(setButton, BM_CLICK, 0, 0);
    const HWND countdown = waitFor(IsCountdownWindow);
    // Past the first refresh, so that the running line shows.
    const HWND label = ChildOf(countdown, L"CountdownLabel", 0);
    while (TextOf(label) == L"透明标签")
        std::this_thread::sleep_for(50ms);
    if (stage == L"countdown") {
        print(countdown);
        return 0;
    }
    if (lesson) {
        print(lesson->handle());
        // The slide show is this program's window: it stays until the screenshot is taken.
        Sleep(INFINITE);
    }
    PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    const HWND dialog = waitFor([](HWND window) { return ClassOf(window) == L"#32770"; });
    print(dialog);
    return 0;
}
