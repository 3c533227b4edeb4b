// The font dialog: shown modal over its window, started from the last confirmed choice (or the look
// its row gives it), and its results kept only when the user confirms.

#include "qtruntime/font_colour_dialog.h"
#include "qtruntime/qt_window_runtime.h"

std::int32_t QtWindowRuntime::ShowDialog(ControlRef ref)
{
    const BuiltControl* control = find(ref);
    if (!control || control->kind != ControlKind::FontDialog)
        return 0;
    auto* choice = static_cast<FontChoice*>(control->object.data());
    QWidget* owner = widget(ref.window);

    // The dialog has no parent: its window may close while it is open, and Qt deletes a closed
    // window's children.
    FontColourDialog dialog(*choice);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.adjustSize();
    dialog.move(owner->frameGeometry().center() - dialog.rect().center());
    built(ref.window).dialog = &dialog;

    const int result = dialog.exec();

    // Closing the window rejected the dialog and dropped the window's record of it, choice and all.
    if (built(ref.window).dialog != &dialog)
        return 0;
    built(ref.window).dialog = nullptr;
    if (result != QDialog::Accepted)
        return 0;
    choice->font = dialog.chosenFont();
    choice->colour = dialog.chosenColour();
    return DialogConfirmed;
}
