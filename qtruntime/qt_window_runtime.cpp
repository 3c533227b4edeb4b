/*
 * Builds windows from their layout tables, holds each open one in its slot of m_windows, and
 * passes property and dialog calls to the adapter for the control's kind. An empty slot means a
 * closed window: OpenWindow fills it, tearDown empties it, and lookups in between decide whether a
 * call has any effect. Handlers run inside these calls and can close the very window being worked
 * on, so OpenWindow compares the slot with its own widget before going on.
 */
#include "qtruntime/qt_window_runtime.h"

#include "engine/number_text.h"
#include "qtruntime/controls.h"
#include "qtruntime/font_dialog.h"
#include "qtruntime/program_text.h"
#include "qtruntime/runtime_widgets.h"
#include "qtruntime/window_presentation.h"
#include "shell/program_text.h"

#include <QApplication>

QtWindowRuntime::QtWindowRuntime(WindowLayouts layouts) : m_layouts(layouts) {}

// Windows are deleted at once because a deferred deletion would need an event loop to carry it
// out. The cleanup routine runs after them, unless ExitProgram has already used it up.
QtWindowRuntime::~QtWindowRuntime()
{
    for (Window window : allWindows)
        tearDown(window, Deletion::Now);
    runCleanup();
}

QWidget* QtWindowRuntime::widget(Window window) const
{
    return built(window).widget;
}

QObject* QtWindowRuntime::control(ControlRef ref) const
{
    const auto& controls = built(ref.window).controls;
    const auto found = controls.find(ref.control);
    return found == controls.end() ? nullptr : found->second.object.data();
}

FontColourDialog* QtWindowRuntime::openDialog(Window window) const
{
    for (const auto& [name, control] : built(window).controls)
        if (control.kind == ControlKind::FontDialog)
            if (FontColourDialog* shown = static_cast<FontChoice*>(control.object.data())->shown)
                return shown;
    return nullptr;
}

// An empty name is looked up like any other, so callers for which it means the window itself test
// for it first.
const BuiltControl* QtWindowRuntime::find(ControlRef ref) const
{
    const BuiltWindow& window = built(ref.window);
    if (!window.widget)
        return nullptr;
    const auto found = window.controls.find(ref.control);
    if (found == window.controls.end()) {
        qWarning("countdown: no control named %.*s", static_cast<int>(ref.control.size()),
                 ref.control.data());
        return nullptr;
    }
    return &found->second;
}

void QtWindowRuntime::RunMessageLoop()
{
    // The start-up window may have been closed before the loop began; then there is nothing to run.
    if (!m_loopEnded) {
        m_loopRunning = true;
        QApplication::exec();
        m_loopRunning = false;
    }
    // No handler may run once the loop has ended.
    for (Window window : allWindows)
        tearDown(window, Deletion::Now);
}

void QtWindowRuntime::endMessageLoop()
{
    // QCoreApplication::exit has no effect before exec has started, so an early end is remembered
    // here and RunMessageLoop then skips the loop. The flag is not reset, so a later
    // RunMessageLoop skips it too.
    m_loopEnded = true;
    if (m_loopRunning)
        QCoreApplication::exit(0);
}

// Records the code for exitCode() and runs the cleanup, then returns to its caller; the message
// loop is not ended here.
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
    // The pointer is cleared before the call, so a routine that itself calls ExitProgram is not
    // entered a second time.
    if (CleanupRoutine routine = std::exchange(m_cleanup, nullptr))
        routine();
}

void QtWindowRuntime::OpenWindow(Window window)
{
    if (built(window).widget)
        return;
    // The slot is filled before the creation handler runs, so the handler can already read and
    // write the controls. Showing comes after it, so its changes are in place when the window
    // first appears.
    built(window) = BuildWindow(m_layouts[window]);
    RuntimeWindow* widget = built(window).widget;
    // The user closing it, by its close button or the window manager.
    widget->closing = [this, window, widget] {
        // A window that was closed and opened again has a new widget in the slot; the comparison
        // keeps a late close of the old widget from closing the new one.
        if (built(window).widget == widget)
            CloseWindow(window);
    };
    PresentBeforeCreation(*widget, m_layouts[window],
                          startupWindow() ? this->widget(*startupWindow()) : nullptr);
    if (EventHandler created = m_layouts[window].onCreate)
        created();
    // The creation handler may have closed the window again.
    if (built(window).widget == widget) {
        widget->show();
        PresentWhenShown(*widget, m_layouts[window]);
    }
}

void QtWindowRuntime::closeWindow(Window window)
{
    tearDown(window, Deletion::AfterThisEvent);
}

// The slot is emptied first, so whatever runs during the steps below finds the window closed, and
// a nested call for it returns early. The adapters' close comes before hiding and deletion because
// it needs the control objects alive.
void QtWindowRuntime::tearDown(Window window, Deletion deletion)
{
    // Everything chosen for this window goes with it; the next open builds it anew from its table.
    BuiltWindow closing = std::exchange(built(window), BuiltWindow{});
    if (!closing.widget)
        return;
    for (const auto& [name, control] : closing.controls)
        AdapterOf(control.kind).close(control.object);
    closing.widget->hide();
    if (deletion == Deletion::Now)
        delete closing.widget;
    else
        // The handler that closed it may be running from one of its timers.
        closing.widget->deleteLater();
}

// Properties: a window's own size and state, and each control's through the adapter of its kind.
// Reads from a window that is not open give 0 or an absent text; writes to it are ignored.

namespace {

std::int32_t readWindow(const QWidget& window, Property property)
{
    switch (property) {
    case Property::Width:
        return window.width();
    case Property::Height:
        return window.height();
    case Property::WindowState:
        // Maximised is tested first, so a window that carries both flags reports MaximisedState.
        return window.isMaximized() ? MaximisedState : window.isMinimized() ? MinimisedState : NormalState;
    default:
        return 0;
    }
}

void writeWindow(QWidget& window, Property property, std::int32_t value)
{
    if (property != Property::WindowState)
        return;
    // Both size flags are cleared before one is set, so going from maximised to minimised does not
    // leave the two together. Other flags, such as full screen, are kept, and any other value just
    // clears these two.
    const Qt::WindowStates kept = window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    window.setWindowState(value == MaximisedState  ? kept | Qt::WindowMaximized
                          : value == MinimisedState ? kept | Qt::WindowMinimized
                                                    : kept);
}

} // namespace

// An empty control name addresses the window itself; otherwise the adapter answers.
std::int32_t QtWindowRuntime::ReadProperty(ControlRef ref, Property property, FontField field)
{
    if (ref.control.empty())
        return widget(ref.window) ? readWindow(*widget(ref.window), property) : 0;
    const BuiltControl* control = find(ref);
    return control ? AdapterOf(control->kind).read(control->object, property, field) : 0;
}

// Windows have no text properties here, so an empty control name gives an absent text, as does an
// adapter that returns nothing.
Text QtWindowRuntime::ReadTextProperty(ControlRef ref, Property property, FontField field)
{
    const BuiltControl* control = ref.control.empty() ? nullptr : find(ref);
    if (!control)
        return {};
    const std::optional<QString> text = AdapterOf(control->kind).readText(control->object, property, field);
    if (!text)
        return {};
    const QByteArray bytes = ToProgramText(*text);
    // The converted bytes end with this function, so the result takes its own copy.
    return Text::CopyOf({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

void QtWindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, std::int32_t value)
{
    if (ref.control.empty()) {
        if (QWidget* window = widget(ref.window))
            writeWindow(*window, property, value);
        return;
    }
    if (const BuiltControl* control = find(ref))
        AdapterOf(control->kind).write(control->object, property, field, value);
}

void QtWindowRuntime::WriteProperty(ControlRef ref, Property property, FontField field, const char* text)
{
    const BuiltControl* control = ref.control.empty() ? nullptr : find(ref);
    if (control)
        AdapterOf(control->kind).writeText(control->object, property, field, FromProgramText(text));
}

std::int32_t QtWindowRuntime::ShowDialog(ControlRef ref)
{
    const BuiltControl* control = find(ref);
    // The kind check is what makes the cast below valid, since only a font dialog's object is
    // treated as a FontChoice.
    if (!control || control->kind != ControlKind::FontDialog)
        return 0;
    // This waits for the user, and the window can close meanwhile and take its slot's contents
    // along, so control is not used after the call.
    return ShowFontDialog(*static_cast<FontChoice*>(control->object.data()), widget(ref.window));
}

std::int32_t QtWindowRuntime::TextToInteger(const char* text)
{
    // A null text is parsed as an empty one.
    return ParseInteger(DecodeProgramText(text ? text : ""));
}

Text QtWindowRuntime::IntegerToText(std::int32_t value)
{
    return Text::CopyOf(FormatInteger(value).view());
}
