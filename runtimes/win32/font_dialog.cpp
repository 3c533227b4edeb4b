#include "runtimes/win32/font_dialog.h"

#include "runtimes/core/placement/window_stacking.h"
#include "runtimes/win32/dpi.h"
#include "runtimes/win32/font_values.h"
#include "runtimes/win32/system_function.h"

#include <commdlg.h>
#include <utility>

namespace {

std::function<void(HWND)> nextAnswer;

// Posted by the dialog to itself once it is up, so that a test's answer finds it complete.
constexpr UINT answerMessage = WM_APP + 1;

struct Showing {
    HWND* shown;
    std::function<void(HWND)> answer;
};

// The chooser's DLL, comdlg32, brings shell32, shlwapi, winspool and more with it: loaded when the
// dialog first opens, so that a start that never opens it does not wait for them.
BOOL chooseFont(CHOOSEFONTW& options)
{
    using ChooseFontFunction = BOOL(WINAPI*)(CHOOSEFONTW*);
    static const auto function = [] {
        LoadLibraryW(L"comdlg32.dll");
        return SystemFunction<ChooseFontFunction>(L"comdlg32.dll", "ChooseFontW");
    }();
    if (!function) {
        MessageBeep(MB_ICONERROR);
        return FALSE;
    }
    return function(&options);
}

} // namespace

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* options = reinterpret_cast<const CHOOSEFONTW*>(lParam);
        auto* showing = reinterpret_cast<Showing*>(options->lCustData);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(showing));
        *showing->shown = dialog;
        if (showing->answer)
            PostMessageW(dialog, answerMessage, 0, 0);
        return TRUE;
    }
    if (message == answerMessage)
        if (auto* showing = reinterpret_cast<Showing*>(GetWindowLongPtrW(dialog, GWLP_USERDATA)))
            if (auto answer = std::exchange(showing->answer, nullptr))
                answer(dialog);
    return FALSE;
}

void AnswerNextFontDialog(std::function<void(HWND dialog)> answer)
{
    nextAnswer = std::move(answer);
}

void Win32FontDialog::close()
{
    if (m_shown)
        SendMessageW(m_shown, WM_COMMAND, IDCANCEL, 0);
}

std::optional<LabelLook> Win32FontDialog::show(const LabelLook& start)
{
    // The chooser measures sizes on the screen; looks keep them at 96 DPI.
    const UINT dpi = DpiOf(nullptr);
    LOGFONTW font = LogFontOf(start);
    font.lfHeight = Scaled(font.lfHeight, dpi);
    Showing showing{&m_shown, std::exchange(nextAnswer, nullptr)};

    CHOOSEFONTW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = m_window.handle();
    options.lpLogFont = &font;
    options.rgbColors = ColourFromValue(start.colour);
    options.Flags =
        CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_NOVERTFONTS | CF_ENABLEHOOK | CF_LIMITSIZE;
    // The chooser's sizes are points; the look's largest size is in pixels at 96 DPI.
    options.nSizeMin = 1;
    options.nSizeMax = largestFontSize * 72 / 96;
    options.lpfnHook = FontDialogHook;
    options.lCustData = reinterpret_cast<LPARAM>(&showing);

    // The press that opened the dialog left the keyboard where it was (a window that leaves it alone is
    // not activated by a press on its line); the dialog takes it while it is open, and closing it gives
    // it to the owner. It goes back to whoever had it, a slide show's clicker turning the slides again.
    const HWND keyboardBefore =
        LeavesKeyboardAlone(m_window.layout().presentation) ? GetForegroundWindow() : nullptr;
    const BOOL confirmed = chooseFont(options);
    m_shown = nullptr;
    if (keyboardBefore && IsWindow(keyboardBefore))
        SetForegroundWindow(keyboardBefore);
    if (!confirmed)
        return std::nullopt;
    font.lfHeight = Unscaled(font.lfHeight, dpi);
    return LookOf(font, options.rgbColors);
}
