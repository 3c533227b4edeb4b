#include "qtruntime/qt_window_runtime.h"

#include "engine/number_text.h"
#include "qtruntime/font_colour_dialog.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/program_text.h"
#include "qtruntime/runtime_widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <cstring>
#include <new>

namespace {

QString fromSource(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Tried after the face a font names, so that the line always renders in a Hei-style CJK face.
QStringList withCjkFallbacks(const QString& face)
{
    QStringList families{face, QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"),
                         QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("sans-serif")};
    families.removeDuplicates();
    return families;
}

std::int32_t toColourValue(const QColor& colour)
{
    return static_cast<std::int32_t>(colour.rgb() & 0xFFFFFFu);
}

QColor fromColourValue(std::int32_t value)
{
    return QColor::fromRgb(static_cast<QRgb>(value) & 0xFFFFFFu);
}

std::int32_t readFontField(const QFont& font, FontField field)
{
    switch (field) {
    case FontField::Size:
        return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    case FontField::Bold:
        return font.bold() ? 1 : 0;
    case FontField::Italic:
        return font.italic() ? 1 : 0;
    case FontField::Underline:
        return font.underline() ? 1 : 0;
    case FontField::StrikeOut:
        return font.strikeOut() ? 1 : 0;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
    return 0;
}

void writeFontField(QFont& font, FontField field, std::int32_t value)
{
    switch (field) {
    case FontField::Size:
        if (value > 0)
            font.setPointSize(value);
        break;
    case FontField::Bold:
        font.setBold(value != 0);
        break;
    case FontField::Italic:
        font.setItalic(value != 0);
        break;
    case FontField::Underline:
        font.setUnderline(value != 0);
        break;
    case FontField::StrikeOut:
        font.setStrikeOut(value != 0);
        break;
    case FontField::None:
    case FontField::FaceName:
        break;
    }
}

} // namespace

QtWindowRuntime::QtWindowRuntime() = default;

QtWindowRuntime::~QtWindowRuntime()
{
    closeAll();
    runCleanup();
}

QWidget* QtWindowRuntime::widget(Window window) const
{
    return built(window).widget;
}

QObject* QtWindowRuntime::control(Window window, std::string_view name) const
{
    const auto& controls = built(window).controls;
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : found->second.data();
}

FontColourDialog* QtWindowRuntime::openDialog(Window window) const
{
    return built(window).dialog;
}

bool QtWindowRuntime::isFontDialog(ControlRef ref)
{
    const ControlSpec* row = LayoutOf(ref.window).find(ref.control);
    return row && row->kind == ControlKind::FontDialog;
}

QObject* QtWindowRuntime::find(ControlRef ref)
{
    BuiltWindow& window = built(ref.window);
    if (!window.widget)
        return nullptr;
    if (ref.control.empty())
        return window.widget;
    QObject* found = control(ref.window, ref.control);
    if (!found)
        qWarning("countdown: no control named %.*s", static_cast<int>(ref.control.size()),
                 ref.control.data());
    return found;
}

void QtWindowRuntime::LoadStartupWindow(Window window)
{
    OpenWindow(window);
}

void QtWindowRuntime::RunMessageLoop()
{
    QApplication::exec();
    // No handler may run once the loop has ended.
    closeAll();
}

void QtWindowRuntime::ExitProgram(int code)
{
    m_exitCode = code;
    runCleanup();
}

void QtWindowRuntime::RegisterCleanup(CleanupRoutine routine)
{
    m_cleanup = routine;
}

void QtWindowRuntime::runCleanup()
{
    if (CleanupRoutine routine = std::exchange(m_cleanup, nullptr))
        routine();
}

std::int32_t QtWindowRuntime::ReadProperty(ControlRef ref, Property property, FontField field)
{
    QObject* object = find(ref);
    if (!object)
        return 0;

    if (ref.control.empty()) {
        auto* window = static_cast<QWidget*>(object);
        switch (property) {
        case Property::Width:
            return window->width();
        case Property::Height:
            return window->height();
        case Property::WindowState:
            return window->isMaximized()   ? FullScreenState
                   : window->isMinimized() ? MinimisedState
                                           : NormalState;
        default:
            return 0;
        }
    }
    if (auto* checkBox = qobject_cast<QCheckBox*>(object))
        return property == Property::Checked && checkBox->isChecked() ? 1 : 0;
    if (auto* timer = qobject_cast<GridTimer*>(object))
        return property == Property::Period ? static_cast<std::int32_t>(timer->period().count()) : 0;
    if (auto* label = qobject_cast<QLabel*>(object)) {
        switch (property) {
        case Property::Width:
            return label->width();
        case Property::Height:
            return label->height();
        case Property::TextColour:
            return toColourValue(label->palette().color(QPalette::WindowText));
        case Property::Font:
            return readFontField(label->font(), field);
        default:
            return 0;
        }
    }
    if (isFontDialog(ref)) {
        // Its results: the last confirmed choice, or its defaults.
        const BuiltWindow& window = built(ref.window);
        if (property == Property::TextColour)
            return toColourValue(window.hasChoice ? window.chosenColour : QColor(Qt::black));
        if (property == Property::Font)
            return readFontField(window.hasChoice ? window.chosenFont : QFont(), field);
    }
    return 0;
}

Text QtWindowRuntime::ReadTextProperty(ControlRef ref, Property property, FontField field)
{
    QObject* object = find(ref);
    if (!object)
        return {};
    if (auto* line = qobject_cast<QLineEdit*>(object))
        return copyOut(line->text());
    if (auto* box = qobject_cast<QPlainTextEdit*>(object))
        return copyOut(box->toPlainText());
    if (auto* label = qobject_cast<QLabel*>(object))
        return copyOut(property == Property::Font ? label->font().family() : label->text());
    if (isFontDialog(ref) && property == Property::Font && field == FontField::FaceName) {
        const BuiltWindow& window = built(ref.window);
        return copyOut((window.hasChoice ? window.chosenFont : QFont()).family());
    }
    return {};
}

void QtWindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, std::int32_t value)
{
    QObject* object = find(ref);
    if (!object)
        return;

    if (ref.control.empty()) {
        auto* window = static_cast<QWidget*>(object);
        if (property == Property::WindowState) {
            const Qt::WindowStates kept =
                window->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
            window->setWindowState(value == FullScreenState  ? kept | Qt::WindowMaximized
                                   : value == MinimisedState ? kept | Qt::WindowMinimized
                                                             : kept);
        }
        return;
    }
    if (auto* timer = qobject_cast<GridTimer*>(object)) {
        // Starting a running timer restarts its grid, so the next event comes a full period later.
        if (property == Property::Period && value > 0)
            timer->start(std::chrono::milliseconds(value));
        else if (property == Property::Period)
            timer->stop();
        return;
    }
    if (auto* checkBox = qobject_cast<QCheckBox*>(object)) {
        if (property == Property::Checked)
            checkBox->setChecked(value == 1);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        switch (property) {
        case Property::Width:
            label->resize(value, label->height());
            break;
        case Property::Height:
            label->resize(label->width(), value);
            break;
        case Property::TextColour: {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, fromColourValue(value));
            label->setPalette(palette);
            break;
        }
        case Property::Font: {
            QFont font = label->font();
            writeFontField(font, field, value);
            label->setFont(font);
            break;
        }
        default:
            break;
        }
    }
}

void QtWindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, const char* text)
{
    QObject* object = find(ref);
    if (!object)
        return;
    const QString value = FromProgramText(text);
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (property == Property::Font && field == FontField::FaceName) {
            QFont font = label->font();
            font.setFamilies(withCjkFallbacks(value));
            label->setFont(font);
        } else if (property == Property::Caption) {
            label->setText(value);
            // A screen reader reads the running countdown.
            label->setAccessibleName(value);
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(object)) {
        line->setText(value);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(object)) {
        box->setPlainText(value);
    }
}

void QtWindowRuntime::OpenWindow(Window window)
{
    if (built(window).widget)
        return;
    build(window);
    if (EventHandler created = LayoutOf(window).onCreate)
        created();
    if (QWidget* widget = built(window).widget)
        widget->show();
}

void QtWindowRuntime::CloseWindow(Window window)
{
    windowClosing(window);
}

void QtWindowRuntime::windowClosing(Window window)
{
    BuiltWindow& closing = built(window);
    QPointer<QWidget> widget = closing.widget;
    if (!widget)
        return;
    if (closing.dialog)
        closing.dialog->reject();
    for (auto& [name, object] : closing.controls)
        if (auto* timer = qobject_cast<GridTimer*>(object.data()))
            timer->stop();
    // Everything chosen for this window goes with it; the next open builds it anew from its table.
    closing = BuiltWindow{};
    widget->hide();
    // The handler that closed it may be running from one of its timers, so delete it afterwards.
    widget->deleteLater();

    if (window == Window::SettingsWindow) {
        windowClosing(Window::CountdownWindow);
        QCoreApplication::exit(0);
    }
}

void QtWindowRuntime::closeAll()
{
    for (Window window : {Window::CountdownWindow, Window::SettingsWindow}) {
        BuiltWindow& open = built(window);
        if (QWidget* widget = open.widget) {
            if (open.dialog)
                open.dialog->reject();
            open = BuiltWindow{};
            delete widget;
        }
    }
}

void QtWindowRuntime::build(Window id)
{
    const WindowLayout& layout = LayoutOf(id);
    auto* window = new RuntimeWindow;
    // The system's UI face at the size the fixed layout was drawn for: full-width characters 12
    // pixels wide, so the long captions take the two lines their controls hold.
    QFont font = window->font();
    font.setPixelSize(12);
    window->setFont(font);
    window->setWindowTitle(fromSource(layout.caption));
    window->setAccessibleName(fromSource(layout.caption));

    BuiltWindow& built = this->built(id);
    QWidget* previousInFocusChain = nullptr;
    for (const ControlSpec& row : layout.controls) {
        QObject* control = buildControl(window, row);
        built.controls.emplace(std::string(row.name), control);
        auto* focusable = qobject_cast<QWidget*>(control);
        if (focusable && focusable->focusPolicy() != Qt::NoFocus) {
            if (previousInFocusChain)
                QWidget::setTabOrder(previousInFocusChain, focusable);
            previousInFocusChain = focusable;
        }
    }

    // Sizes are client-area sizes in device-independent pixels.
    if (layout.resizable)
        window->resize(layout.rect.width, layout.rect.height);
    else
        window->setFixedSize(layout.rect.width, layout.rect.height);
    window->move(layout.rect.left, layout.rect.top);

    if (layout.onResize)
        window->resized = layout.onResize;
    window->closing = [this, id] { windowClosing(id); };
    built.widget = window;
}

QObject* QtWindowRuntime::buildControl(QWidget* window, const ControlSpec& row)
{
    const QString caption = fromSource(row.caption);
    const QRect rect(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    QObject* built = nullptr;

    switch (row.kind) {
    case ControlKind::CheckBox: {
        auto* checkBox = new WrappingCheckBox(caption, window);
        checkBox->setChecked(false);
        checkBox->setGeometry(rect);
        built = checkBox;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, window);
        button->setGeometry(rect);
        if (EventHandler clicked = row.onEvent)
            QObject::connect(button, &QPushButton::clicked, button, [clicked] { clicked(); });
        built = button;
        break;
    }
    case ControlKind::TransparentLabel: {
        auto* label = new PressableLabel(window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAutoFillBackground(false);
        label->setText(caption);
        label->setAccessibleName(caption);
        if (const LabelStyle* style = row.style) {
            QFont font;
            font.setFamilies(withCjkFallbacks(fromSource(style->faceName)));
            font.setPixelSize(style->pixelHeight);
            font.setWeight(QFont::Normal);
            label->setFont(font);
            label->setAlignment(Qt::AlignCenter);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (MouseHandler pressed = row.onMouse)
            label->pressed = [pressed](int x, int y, int modifiers) { pressed(x, y, modifiers); };
        label->setGeometry(rect);
        built = label;
        break;
    }
    case ControlKind::LineEdit: {
        auto* line = new QLineEdit(window);
        // One optional sign and digits, ASCII or full-width; white space around them is allowed.
        static const QRegularExpression number(
            QStringLiteral("\\s*[-+\uFF0B\uFF0D]?[0-9\uFF10-\uFF19]*\\s*"));
        line->setValidator(new QRegularExpressionValidator(number, line));
        line->setAccessibleName(fromSource(row.accessibleName));
        line->setGeometry(rect);
        built = line;
        break;
    }
    case ControlKind::TextEdit: {
        auto* box = new QPlainTextEdit(window);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        box->setAccessibleName(fromSource(row.accessibleName));
        box->setGeometry(rect);
        built = box;
        break;
    }
    case ControlKind::Timer:
        built = new GridTimer(row.onEvent, window);
        break;
    case ControlKind::FontDialog:
        // Built only while it is shown; this stands for it among the window's controls.
        built = new QObject(window);
        break;
    }
    built->setObjectName(fromSource(row.name));
    return built;
}

std::int32_t QtWindowRuntime::ShowDialog(ControlRef ref)
{
    if (!find(ref))
        return 0;
    BuiltWindow& window = built(ref.window);
    QWidget* owner = window.widget;

    // The dialog has no parent: its window may close while it is open, and Qt deletes a closed
    // window's children.
    FontColourDialog dialog(window.hasChoice ? window.chosenFont : QFont(),
                            window.hasChoice ? window.chosenColour : QColor(Qt::black));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.adjustSize();
    dialog.move(owner->frameGeometry().center() - dialog.rect().center());
    window.dialog = &dialog;

    const int result = dialog.exec();

    // Closing the window rejected the dialog and dropped the window's record of it.
    BuiltWindow& after = built(ref.window);
    if (after.dialog != &dialog)
        return 0;
    after.dialog = nullptr;
    if (result != QDialog::Accepted)
        return 0;
    after.chosenFont = dialog.chosenFont();
    after.chosenColour = dialog.chosenColour();
    after.hasChoice = true;
    return DialogConfirmed;
}

std::int32_t QtWindowRuntime::TextToInteger(const char* text)
{
    const QList<uint> codePoints = FromProgramText(text).toUcs4();
    const std::u32string converted(codePoints.begin(), codePoints.end());
    return ParseInteger(converted);
}

Text QtWindowRuntime::IntegerToText(std::int32_t value)
{
    const IntegerDigits digits = FormatInteger(value);
    char* block = AllocateMemory(digits.length + 1);
    std::memcpy(block, digits.bytes.data(), digits.length);
    block[digits.length] = '\0';
    return Text::Adopt(block);
}

char* QtWindowRuntime::AllocateMemory(std::size_t size)
{
    // Throws rather than returning null: the program never tests a request.
    return static_cast<char*>(::operator new(size));
}

void QtWindowRuntime::ReleaseMemory(char* block)
{
    ::operator delete(block);
}

Text QtWindowRuntime::copyOut(const QString& text)
{
    const QByteArray bytes = ToProgramText(text);
    char* block = AllocateMemory(static_cast<std::size_t>(bytes.size()) + 1);
    std::memcpy(block, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    block[bytes.size()] = '\0';
    return Text::Adopt(block);
}
