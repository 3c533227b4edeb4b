// Property access: a window's own size and state, and each control's properties by its kind. Reads
// from a window that is not open give 0 or an absent text; writes to it are ignored.

#include "qtruntime/font_colour_dialog.h"
#include "qtruntime/font_values.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/program_text.h"
#include "qtruntime/qt_window_runtime.h"
#include "qtruntime/runtime_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace {

std::int32_t readWindow(const QWidget& window, Property property)
{
    switch (property) {
    case Property::Width:
        return window.width();
    case Property::Height:
        return window.height();
    case Property::WindowState:
        return window.isMaximized() ? FullScreenState : window.isMinimized() ? MinimisedState : NormalState;
    default:
        return 0;
    }
}

void writeWindow(QWidget& window, Property property, std::int32_t value)
{
    if (property != Property::WindowState)
        return;
    const Qt::WindowStates kept = window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    window.setWindowState(value == FullScreenState  ? kept | Qt::WindowMaximized
                          : value == MinimisedState ? kept | Qt::WindowMinimized
                                                    : kept);
}

std::int32_t readLabel(const QLabel& label, Property property, FontField field)
{
    switch (property) {
    case Property::Width:
        return label.width();
    case Property::Height:
        return label.height();
    case Property::TextColour:
        return ColourValue(label.palette().color(QPalette::WindowText));
    case Property::Font:
        return FontFieldValue(label.font(), field);
    default:
        return 0;
    }
}

void writeLabel(QLabel& label, Property property, FontField field, std::int32_t value)
{
    switch (property) {
    case Property::Width:
        label.resize(value, label.height());
        break;
    case Property::Height:
        label.resize(label.width(), value);
        break;
    case Property::TextColour: {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, ColourFromValue(value));
        label.setPalette(palette);
        break;
    }
    case Property::Font: {
        QFont font = label.font();
        SetFontField(font, field, value);
        label.setFont(font);
        break;
    }
    default:
        break;
    }
}

void writeLabelText(PressableLabel& label, Property property, FontField field, const QString& text)
{
    if (property == Property::Font && field == FontField::FaceName) {
        QFont font = label.font();
        SetFaceName(font, text);
        label.setFont(font);
    } else if (property == Property::Caption) {
        label.setCaption(text);
    }
}

std::int32_t readDialog(const FontChoice& choice, Property property, FontField field)
{
    if (property == Property::TextColour)
        return ColourValue(choice.colour);
    if (property == Property::Font)
        return FontFieldValue(choice.font, field);
    return 0;
}

void writeTimer(GridTimer& timer, Property property, std::int32_t value)
{
    if (property != Property::Period)
        return;
    // Starting a running timer restarts its grid, so the next event comes a full period later.
    if (value > 0)
        timer.start(std::chrono::milliseconds(value));
    else
        timer.stop();
}

std::optional<QString> readText(const BuiltControl& control, Property property, FontField field)
{
    QObject* object = control.object;
    switch (control.kind) {
    case ControlKind::LineEdit:
        return static_cast<QLineEdit*>(object)->text();
    case ControlKind::TextEdit:
        return static_cast<QPlainTextEdit*>(object)->toPlainText();
    case ControlKind::TransparentLabel: {
        const auto* label = static_cast<PressableLabel*>(object);
        return property == Property::Font ? label->font().family() : label->caption();
    }
    case ControlKind::FontDialog:
        if (property == Property::Font && field == FontField::FaceName)
            return static_cast<FontChoice*>(object)->font.family();
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

std::int32_t QtWindowRuntime::ReadProperty(ControlRef ref, Property property, FontField field)
{
    if (ref.control.empty())
        return widget(ref.window) ? readWindow(*widget(ref.window), property) : 0;
    const BuiltControl* control = find(ref);
    if (!control)
        return 0;
    QObject* object = control->object;
    switch (control->kind) {
    case ControlKind::CheckBox:
        return property == Property::Checked && static_cast<QCheckBox*>(object)->isChecked() ? 1 : 0;
    case ControlKind::Timer:
        return property == Property::Period
                   ? static_cast<std::int32_t>(static_cast<GridTimer*>(object)->period().count())
                   : 0;
    case ControlKind::TransparentLabel:
        return readLabel(*static_cast<QLabel*>(object), property, field);
    case ControlKind::FontDialog:
        return readDialog(*static_cast<FontChoice*>(object), property, field);
    default:
        return 0;
    }
}

Text QtWindowRuntime::ReadTextProperty(ControlRef ref, Property property, FontField field)
{
    const BuiltControl* control = ref.control.empty() ? nullptr : find(ref);
    if (!control)
        return {};
    const std::optional<QString> text = readText(*control, property, field);
    if (!text)
        return {};
    const QByteArray bytes = ToProgramText(*text);
    return Text::CopyOf({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

void QtWindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, std::int32_t value)
{
    if (ref.control.empty()) {
        if (QWidget* window = widget(ref.window))
            writeWindow(*window, property, value);
        return;
    }
    const BuiltControl* control = find(ref);
    if (!control)
        return;
    QObject* object = control->object;
    switch (control->kind) {
    case ControlKind::CheckBox:
        if (property == Property::Checked)
            static_cast<QCheckBox*>(object)->setChecked(value == 1);
        break;
    case ControlKind::Timer:
        writeTimer(*static_cast<GridTimer*>(object), property, value);
        break;
    case ControlKind::TransparentLabel:
        writeLabel(*static_cast<QLabel*>(object), property, field, value);
        break;
    default:
        break;
    }
}

void QtWindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, const char* text)
{
    const BuiltControl* control = ref.control.empty() ? nullptr : find(ref);
    if (!control)
        return;
    const QString value = FromProgramText(text);
    QObject* object = control->object;
    switch (control->kind) {
    case ControlKind::TransparentLabel:
        writeLabelText(*static_cast<PressableLabel*>(object), property, field, value);
        break;
    case ControlKind::LineEdit:
        static_cast<QLineEdit*>(object)->setText(value);
        break;
    case ControlKind::TextEdit:
        static_cast<QPlainTextEdit*>(object)->setPlainText(value);
        break;
    default:
        break;
    }
}
