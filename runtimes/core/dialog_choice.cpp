#include "runtimes/core/dialog_choice.h"

#include "runtimes/core/core_label.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/core/window_slots.h"

DialogChoice::DialogChoice(CoreControl& dialog, const ControlSpec& row)
    : m_dialog(dialog), m_look(FirstLook(row))
{
}

std::int32_t DialogChoice::read(Property property, FontField field) const
{
    return LookValue(m_look, property, field);
}

std::optional<std::string> DialogChoice::readText(Property property, FontField field) const
{
    if (property == Property::Font && field == FontField::FaceName)
        return m_look.faceName;
    return std::nullopt;
}

std::int32_t RuntimeCore::ShowDialog(ControlRef dialog)
{
    const ControlSpec* shown = row(dialog);
    const Opened* open = opened(dialog.window);
    if (!shown || shown->kind != ControlKind::FontDialog || !open)
        return 0;
    auto& choice = static_cast<DialogChoice&>(*slotOf(dialog.window, *shown)->kept);
    if (choice.showing)
        return 0;
    // The window may close while the dialog is open; its controls stay until the dialog has returned.
    HandlerScope running(*this);
    choice.showing = true;
    const std::optional<LabelLook> chosen = runFontDialog(dialog.window, choice.dialog(), choice.look());
    choice.showing = false;
    // Closing the window cancelled the dialog and took its choice away with it, also when the window
    // was opened again meanwhile.
    if (opened(dialog.window) != open || !chosen)
        return 0;
    choice.keep(*chosen);
    return DialogConfirmed;
}
