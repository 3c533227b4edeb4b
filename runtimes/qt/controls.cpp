#include "runtimes/qt/controls.h"

#include "program/seam/number_text.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/qt/font_dialog.h"
#include "runtimes/qt/font_values.h"
#include "runtimes/qt/program_text.h"
#include "runtimes/qt/runtime_widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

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

std::string bytesOf(const QString& text)
{
    const QByteArray bytes = ToProgramText(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

template <class Widget> class ControlOf : public QtControl {
public:
    explicit ControlOf(Widget* widget) : QtControl(widget), m_widget(widget) {}

protected:
    Widget& widget() const { return *m_widget; }

private:
    Widget* m_widget; // owned by its window, which outlives the control
};

class QtCheckBox : public ControlOf<QCheckBox> {
public:
    QtCheckBox(QWidget* window, const ControlSpec& row)
        : ControlOf(new WrappingCheckBox(FromSource(row.caption), window))
    {
        widget().setChecked(row.start == StartState::Checked);
    }
    std::int32_t read(Property property, FontField) const override
    {
        return property == Property::Checked && widget().isChecked() ? 1 : 0;
    }
    void write(Property property, FontField, std::int32_t value) override
    {
        if (property == Property::Checked)
            widget().setChecked(value == 1);
    }
};

class QtButton : public ControlOf<QPushButton> {
public:
    QtButton(RuntimeCore& core, QWidget* window, const ControlSpec& row)
        : ControlOf(new QPushButton(FromSource(row.caption), window))
    {
        if (EventHandler clicked = row.onEvent)
            QObject::connect(&widget(), &QPushButton::clicked, &widget(),
                             [&core, clicked] { core.deliver(clicked); });
    }
};

// The keys held, as the program's handlers know them.
std::int32_t mouseModifiers(Qt::KeyboardModifiers held)
{
    return (held & Qt::ShiftModifier ? ShiftHeld : 0) | (held & Qt::ControlModifier ? ControlHeld : 0) |
           (held & Qt::AltModifier ? AltHeld : 0);
}

class QtLabel : public ControlOf<PressableLabel> {
public:
    QtLabel(RuntimeCore& core, QWidget* window, const ControlSpec& row) : ControlOf(build(window, row))
    {
        if (MouseHandler pressed = row.onMouse)
            widget().pressed = [&core, pressed](int x, int y, Qt::KeyboardModifiers held) {
                core.deliverMouse(pressed, x, y, mouseModifiers(held));
            };
    }
    void showCaption(std::string_view bytes) override { widget().setCaption(FromProgramText(bytes)); }
    void applyLook(const LabelLook& look) override
    {
        widget().setFont(FontOf(look));
        QPalette palette = widget().palette();
        palette.setColor(QPalette::WindowText, ColourFromValue(look.colour));
        widget().setPalette(palette);
    }
    void resize(std::int32_t width, std::int32_t height) override { widget().resize(width, height); }

private:
    static PressableLabel* build(QWidget* window, const ControlSpec& row)
    {
        using Lines = PressableLabel::Lines;
        // A styled label shows the user's lines as they are, centred; the window's own captions sit
        // tight, top-left.
        auto* label = new PressableLabel(row.style ? Lines::AsTheFontSpacesThem : Lines::Tight, window);
        label->setWordWrap(true);
        label->setAutoFillBackground(false);
        label->setCaption(FromSource(row.caption));
        label->setAlignment(row.style ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
};

// What a number box takes, by the engine's one rule for number texts.
class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const QList<uint> codePoints = input.toUcs4();
        return IsNumberText(std::u32string(codePoints.begin(), codePoints.end())) ? Acceptable : Invalid;
    }
};

class QtNumberBox : public ControlOf<QLineEdit> {
public:
    QtNumberBox(QWidget* window, const ControlSpec& row) : ControlOf(new QLineEdit(window))
    {
        widget().setValidator(new NumberValidator(&widget()));
        widget().setAccessibleName(FromSource(row.accessibleName));
        makeWhite(&widget());
    }
    std::optional<std::string> readText(Property, FontField) const override
    {
        return bytesOf(widget().text());
    }
    void writeText(Property, FontField, std::string_view bytes) override
    {
        widget().setText(FromProgramText(bytes));
    }
};

class QtTextBox : public ControlOf<QPlainTextEdit> {
public:
    QtTextBox(QWidget* window, const ControlSpec& row) : ControlOf(new QPlainTextEdit(window))
    {
        widget().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        widget().setTabChangesFocus(true);
        widget().setAccessibleName(FromSource(row.accessibleName));
        makeWhite(&widget());
    }
    std::optional<std::string> readText(Property, FontField) const override
    {
        return bytesOf(widget().toPlainText());
    }
    void writeText(Property, FontField, std::string_view bytes) override
    {
        widget().setPlainText(FromProgramText(bytes));
    }
};

} // namespace

std::unique_ptr<QtControl> BuildControl(RuntimeCore& core, QWidget* window, const ControlSpec& row)
{
    switch (row.kind) {
    case ControlKind::CheckBox:
        return std::make_unique<QtCheckBox>(window, row);
    case ControlKind::Button:
        return std::make_unique<QtButton>(core, window, row);
    case ControlKind::TransparentLabel:
        return std::make_unique<QtLabel>(core, window, row);
    case ControlKind::NumberBox:
        return std::make_unique<QtNumberBox>(window, row);
    case ControlKind::TextEdit:
        return std::make_unique<QtTextBox>(window, row);
    case ControlKind::FontDialog:
        return std::make_unique<QtFontDialog>();
    case ControlKind::Timer:
        break;
    }
    // The core keeps timers itself.
    return nullptr;
}
