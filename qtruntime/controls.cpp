#include "qtruntime/controls.h"

#include "qtruntime/font_values.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/program_text.h"
#include "qtruntime/runtime_widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace no_property {
void bind(QObject*, const ControlSpec&) {}
std::int32_t read(const QObject*, Property, FontField)
{
    return 0;
}
std::optional<QString> readText(const QObject*, Property, FontField)
{
    return std::nullopt;
}
void write(QObject*, Property, FontField, std::int32_t) {}
void writeText(QObject*, Property, FontField, const QString&) {}
void close(QObject*) {}
} // namespace no_property

namespace {

// Edit boxes are white with dark text under any desktop theme, light, dark or high contrast. The
// caret is drawn in the text colour. The selection keeps the theme's own pair of colours unless its
// background would vanish on white, as a high-contrast theme's white highlight would.
void makeWhite(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
    if (qGray(palette.color(QPalette::Highlight).rgb()) > 200) {
        palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        palette.setColor(QPalette::HighlightedText, Qt::white);
    }
    box->setPalette(palette);
}

namespace check_box {
QObject* build(QWidget* window, const ControlSpec& row)
{
    auto* checkBox = new WrappingCheckBox(FromSource(row.caption), window);
    checkBox->setChecked(row.start == StartState::Checked);
    return checkBox;
}
std::int32_t read(const QObject* control, Property property, FontField)
{
    return property == Property::Checked && static_cast<const QCheckBox*>(control)->isChecked() ? 1 : 0;
}
void write(QObject* control, Property property, FontField, std::int32_t value)
{
    if (property == Property::Checked)
        static_cast<QCheckBox*>(control)->setChecked(value == 1);
}
} // namespace check_box

namespace button {
QObject* build(QWidget* window, const ControlSpec& row)
{
    return new QPushButton(FromSource(row.caption), window);
}
void bind(QObject* control, const ControlSpec& row)
{
    if (EventHandler clicked = row.onEvent)
        QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, control,
                         [clicked] { clicked(); });
}
} // namespace button

namespace label {
QObject* build(QWidget* window, const ControlSpec& row)
{
    using Lines = PressableLabel::Lines;
    // A styled label shows the user's lines as they are; the window's own captions sit tight.
    auto* label = new PressableLabel(row.style ? Lines::AsTheFontSpacesThem : Lines::Tight, window);
    label->setWordWrap(true);
    label->setAutoFillBackground(false);
    label->setCaption(FromSource(row.caption));
    if (const LabelStyle* style = row.style) {
        label->setFont(StyledFont(*style));
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}
void bind(QObject* control, const ControlSpec& row)
{
    if (MouseHandler pressed = row.onMouse)
        static_cast<PressableLabel*>(control)->pressed = [pressed](int x, int y, int modifiers) {
            pressed(x, y, modifiers);
        };
}
std::int32_t read(const QObject* control, Property property, FontField field)
{
    const auto& label = *static_cast<const PressableLabel*>(control);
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
std::optional<QString> readText(const QObject* control, Property property, FontField)
{
    const auto& label = *static_cast<const PressableLabel*>(control);
    return property == Property::Font ? label.font().family() : label.caption();
}
void write(QObject* control, Property property, FontField field, std::int32_t value)
{
    auto& label = *static_cast<PressableLabel*>(control);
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
void writeText(QObject* control, Property property, FontField field, const QString& text)
{
    auto& label = *static_cast<PressableLabel*>(control);
    if (property == Property::Font && field == FontField::FaceName) {
        QFont font = label.font();
        SetFaceName(font, text);
        label.setFont(font);
    } else if (property == Property::Caption) {
        label.setCaption(text);
    }
}
} // namespace label

namespace number_box {
QObject* build(QWidget* window, const ControlSpec& row)
{
    auto* line = new QLineEdit(window);
    // One optional sign and digits, ASCII or full-width; white space around them is allowed.
    static const QRegularExpression number(QStringLiteral("\\s*[-+\uFF0B\uFF0D]?[0-9\uFF10-\uFF19]*\\s*"));
    line->setValidator(new QRegularExpressionValidator(number, line));
    line->setAccessibleName(FromSource(row.accessibleName));
    makeWhite(line);
    return line;
}
std::optional<QString> readText(const QObject* control, Property, FontField)
{
    return static_cast<const QLineEdit*>(control)->text();
}
void writeText(QObject* control, Property, FontField, const QString& text)
{
    static_cast<QLineEdit*>(control)->setText(text);
}
} // namespace number_box

namespace text_box {
QObject* build(QWidget* window, const ControlSpec& row)
{
    auto* box = new QPlainTextEdit(window);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setAccessibleName(FromSource(row.accessibleName));
    makeWhite(box);
    return box;
}
std::optional<QString> readText(const QObject* control, Property, FontField)
{
    return static_cast<const QPlainTextEdit*>(control)->toPlainText();
}
void writeText(QObject* control, Property, FontField, const QString& text)
{
    static_cast<QPlainTextEdit*>(control)->setPlainText(text);
}
} // namespace text_box

namespace timer {
QObject* build(QWidget* window, const ControlSpec&)
{
    // Stopped, as every timer starts; a handler gives it its period.
    return new GridTimer(window);
}
void bind(QObject* control, const ControlSpec& row)
{
    static_cast<GridTimer*>(control)->events().setFired(row.onEvent);
}
std::int32_t read(const QObject* control, Property property, FontField)
{
    const auto& events = static_cast<const GridTimer*>(control)->events();
    return property == Property::Period ? static_cast<std::int32_t>(events.period().count()) : 0;
}
void write(QObject* control, Property property, FontField, std::int32_t value)
{
    // Starting a running timer restarts its grid, so the next event comes a full period later.
    if (property == Property::Period)
        static_cast<GridTimer*>(control)->start(std::chrono::milliseconds(value));
}
void close(QObject* control)
{
    static_cast<GridTimer*>(control)->stop();
}
} // namespace timer

using namespace no_property;

constexpr ControlAdapter checkBoxAdapter{check_box::build, bind, check_box::read, readText, check_box::write,
                                         writeText,        close};
constexpr ControlAdapter buttonAdapter{button::build, button::bind, read, readText, write, writeText, close};
constexpr ControlAdapter labelAdapter{label::build, label::bind,      label::read, label::readText,
                                      label::write, label::writeText, close};
constexpr ControlAdapter numberBoxAdapter{number_box::build,     bind, read, number_box::readText, write,
                                          number_box::writeText, close};
constexpr ControlAdapter textBoxAdapter{text_box::build,     bind, read, text_box::readText, write,
                                        text_box::writeText, close};
constexpr ControlAdapter timerAdapter{timer::build, timer::bind, timer::read, readText,
                                      timer::write, writeText,   timer::close};

} // namespace

const ControlAdapter& AdapterOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CheckBox:
        return checkBoxAdapter;
    case ControlKind::Button:
        return buttonAdapter;
    case ControlKind::TransparentLabel:
        return labelAdapter;
    case ControlKind::NumberBox:
        return numberBoxAdapter;
    case ControlKind::TextEdit:
        return textBoxAdapter;
    case ControlKind::Timer:
        return timerAdapter;
    case ControlKind::FontDialog:
        return fontDialogAdapter;
    }
    qFatal("countdown: a control of no known kind");
}
