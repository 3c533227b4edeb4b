// Starts countdown.exe and brings it to a state worth a screenshot, through window messages, then
// leaves it running and writes the screen rectangle to photograph, as WIDTHxHEIGHT+X+Y, to a file: not
// to standard output, which the program it starts holds open for as long as it runs.
//   pose_countdown countdown.exe settings|countdown|dialog rectangle.txt

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

DWORD program = 0;
const wchar_t* rectangleFile = nullptr;

HWND waitFor(bool (*found)(HWND))
{
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        HWND match = nullptr;
        struct Search {
            bool (*found)(HWND);
            HWND* match;
        } search{found, &match};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == program && IsWindowVisible(window) && search.found(window)) {
                    *search.match = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (match)
            return match;
        std::this_thread::sleep_for(50ms);
    }
    std::fputs("pose_countdown: the window did not appear within 30 s\n", stderr);
    std::exit(1);
}

std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

HWND child(HWND parent, const wchar_t* systemClass, int index)
{
    for (HWND control = GetWindow(parent, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        if (classOf(control) == systemClass && index-- == 0)
            return control;
    return nullptr;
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
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 1;
    program = process.dwProcessId;

    const HWND settings = waitFor([](HWND window) { return textOf(window) == L"倒计时设置"; });
    const wchar_t* texts[] = {L"", L"1", L"2", L"距离下课还有", L"，请抓紧时间"};
    for (int i = 0; i < 5; ++i)
        SendMessageW(child(settings, L"Edit", i), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texts[i]));
    if (stage == L"settings") {
        print(settings);
        return 0;
    }
    SendMessageW(child(settings, L"Button", 3), BM_CLICK, 0, 0);
    const HWND countdown = waitFor(
        [](HWND window) { return classOf(window) == L"CountdownWindow" && textOf(window) != L"倒计时设置"; });
    // Past the first refresh, so that the running line shows.
    const HWND label = child(countdown, L"CountdownLabel", 0);
    while (textOf(label) == L"透明标签")
        std::this_thread::sleep_for(50ms);
    if (stage == L"countdown") {
        print(countdown);
        return 0;
    }
    PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    const HWND dialog = waitFor([](HWND window) { return classOf(window) == L"#32770"; });
    print(dialog);
    return 0;
}
