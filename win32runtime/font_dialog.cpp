#include "win32runtime/font_dialog.h"

#include "win32runtime/controls.h"
#include "win32runtime/font_values.h"

#include <commdlg.h>
#include <utility>

namespace {

std::function<void(HWND)> nextAnswer;

// Posted by the dialog to itself once it is up, so that a test's answer finds it complete.
constexpr UINT answerMessage = WM_APP + 1;

struct Showing {
    FontChoice* choice;
    std::function<void(HWND)> answer;
};

UINT_PTR CALLBACK hook(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* options = reinterpret_cast<const CHOOSEFONTW*>(lParam);
        auto* showing = reinterpret_cast<Showing*>(options->lCustData);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(showing));
        showing->choice->shown = dialog;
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

int screenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

void AnswerNextFontDialog(std::function<void(HWND dialog)> answer)
{
    nextAnswer = std::move(answer);
}

std::int32_t ShowFontDialog(FontChoice& choice, HWND window)
{
    // The chooser measures sizes on the screen; the choice keeps them at 96 DPI.
    const int dpi = screenDpi();
    LOGFONTW font = choice.font;
    font.lfHeight = MulDiv(choice.font.lfHeight, dpi, 96);
    Showing showing{&choice, std::exchange(nextAnswer, nullptr)};

    CHOOSEFONTW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = window;
    options.lpLogFont = &font;
    options.rgbColors = choice.colour;
    options.Flags = CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_NOVERTFONTS | CF_ENABLEHOOK;
    options.lpfnHook = hook;
    options.lCustData = reinterpret_cast<LPARAM>(&showing);

    const BOOL confirmed = ChooseFontW(&options);

    // Closing the window cancelled the dialog, and its choice goes with the window.
    if (choice.closed)
        return 0;
    choice.shown = nullptr;
    if (!confirmed)
        return 0;
    font.lfHeight = MulDiv(font.lfHeight, 96, dpi);
    choice.font = font;
    choice.colour = options.rgbColors;
    return DialogConfirmed;
}

namespace {

FontChoice& choiceOf(const BuiltControl& control)
{
    return *static_cast<FontChoice*>(control.state.get());
}

void buildChoice(BuiltControl& control, HWND, const ControlSpec& row)
{
    // The dialog itself is built only while it is shown. It first offers the look of a styled label,
    // as that label draws it, so that confirming it unchanged changes nothing.
    auto choice = std::make_unique<FontChoice>();
    if (row.style)
        choice->font = StyledFont(*row.style);
    control.state = std::move(choice);
}

std::int32_t readChoice(const BuiltControl& control, Property property, FontField field)
{
    const FontChoice& choice = choiceOf(control);
    if (property == Property::TextColour)
        return ColourValue(choice.colour);
    if (property == Property::Font)
        return FontFieldValue(choice.font, field);
    return 0;
}

std::optional<std::wstring> readChoiceText(const BuiltControl& control, Property property, FontField field)
{
    if (property == Property::Font && field == FontField::FaceName)
        return std::wstring(choiceOf(control).font.lfFaceName);
    return std::nullopt;
}

void closeChoice(BuiltControl& control)
{
    FontChoice& choice = choiceOf(control);
    choice.closed = true;
    if (choice.shown)
        SendMessageW(choice.shown, WM_COMMAND, IDCANCEL, 0);
}

} // namespace

const ControlAdapter fontDialogAdapter{buildChoice,        no_property::bind,      readChoice, readChoiceText,
                                       no_property::write, no_property::writeText, closeChoice};
