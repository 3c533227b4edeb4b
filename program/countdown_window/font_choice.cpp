#include "program/countdown_window/countdown_window.h"

void ChooseDisplayFont(std::int32_t, std::int32_t, std::int32_t)
{
    WindowRuntime& runtime = Runtime();
    const ControlRef dialog = Countdown::通用对话框1;
    const ControlRef label = Countdown::透明标签1;

    if (runtime.ShowDialog(dialog) != DialogConfirmed)
        return;

    runtime.WriteProperty(label, Property::TextColour, FontField::None,
                          runtime.ReadProperty(dialog, Property::TextColour));
    {
        const Text face = runtime.ReadTextProperty(dialog, Property::Font, FontField::FaceName);
        runtime.WriteProperty(label, Property::Font, FontField::FaceName, face.get());
    }
    for (FontField field :
         {FontField::Size, FontField::Bold, FontField::Italic, FontField::Underline, FontField::StrikeOut})
        runtime.WriteProperty(label, Property::Font, field,
                              runtime.ReadProperty(dialog, Property::Font, field));
}
