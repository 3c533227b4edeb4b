// What countdown.exe's start-up is measured against: the settings window's controls written by hand,
// with common controls 6 and the system's UI font, created straight from a list and nothing else run.
// Built once more with WITH_ICON, the window then has countdown.exe's icon, loaded as it loads it.

#include <windows.h>

#include <commctrl.h>

namespace {

struct Child {
    const wchar_t* systemClass;
    const wchar_t* caption;
    DWORD style;
    DWORD exStyle;
    RECT rect; // left, top, width, height
};

constexpr DWORD checkBox = WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE;
constexpr DWORD numberBox = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD textBox = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

// clang-format off
constexpr Child children[] = {
    {L"BUTTON", L"全屏倒计时", checkBox, 0, {24, 16, 88, 24}},
    {L"BUTTON", L"倒计时完毕是否关闭倒计时页面", checkBox, 0, {24, 40, 152, 32}},
    {L"BUTTON", L"倒计时完毕是否显示内容", checkBox, 0, {24, 70, 144, 24}},
    {L"BUTTON", L"设置", WS_TABSTOP | BS_PUSHBUTTON, 0, {189, 27, 72, 40}},
    {L"STATIC", L"为空则为 0", 0, 0, {29, 117, 64, 38}},
    {L"EDIT", L"", numberBox, WS_EX_CLIENTEDGE, {31, 146, 40, 24}},
    {L"STATIC", L"时", 0, 0, {77, 141, 24, 32}},
    {L"EDIT", L"", numberBox, WS_EX_CLIENTEDGE, {108, 146, 40, 24}},
    {L"STATIC", L"分", 0, 0, {157, 141, 24, 32}},
    {L"EDIT", L"", numberBox, WS_EX_CLIENTEDGE, {183, 146, 40, 24}},
    {L"STATIC", L"秒", 0, 0, {230, 140, 24, 32}},
    {L"STATIC", L"倒计时前内容：", 0, 0, {21, 181, 96, 32}},
    {L"EDIT", L"", textBox, WS_EX_CLIENTEDGE, {29, 219, 224, 58}},
    {L"STATIC", L"倒计时后内容：", 0, 0, {21, 285, 96, 32}},
    {L"EDIT", L"", textBox, WS_EX_CLIENTEDGE, {29, 323, 224, 58}},
    {L"STATIC", L"倒计时完毕显示内容：", 0, 0, {24, 387, 96, 32}},
    {L"EDIT", L"", textBox, WS_EX_CLIENTEDGE, {32, 419, 224, 58}},
};
// clang-format on

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
#ifdef WITH_ICON
    windowClass.hIcon = static_cast<HICON>(LoadImageW(
        instance, L"APPICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(
        instance, L"APPICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
#endif
    windowClass.lpszClassName = L"HandWritten";
    RegisterClassExW(&windowClass);
    RECT outer{0, 0, 271, 525};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"HandWritten", L"倒计时设置", style, 50, 50, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    for (const Child& child : children) {
        HWND handle =
            CreateWindowExW(child.exStyle, child.systemClass, child.caption,
                            WS_CHILD | WS_VISIBLE | child.style, child.rect.left, child.rect.top,
                            child.rect.right, child.rect.bottom, window, nullptr, instance, nullptr);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
