#include "qtruntime/qt_window_runtime.h"

#include "qtruntime/font_colour_dialog.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/runtime_widgets.h"
#include "qtruntime/window_presentation.h"

#include <QApplication>

QtWindowRuntime::QtWindowRuntime(WindowLayouts layouts) : m_layouts(layouts) {}

QtWindowRuntime::~QtWindowRuntime()
{
    for (Window window : {Window::CountdownWindow, Window::SettingsWindow})
        tearDown(window, Deletion::Now);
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
    return found == controls.end() ? nullptr : found->second.object.data();
}

FontColourDialog* QtWindowRuntime::openDialog(Window window) const
{
    return built(window).dialog;
}

const BuiltControl* QtWindowRuntime::find(ControlRef ref)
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

void QtWindowRuntime::LoadStartupWindow(Window window)
{
    m_startupWindow = window;
    OpenWindow(window);
}

void QtWindowRuntime::RunMessageLoop()
{
    // The settings window may have been closed before the loop began; then there is nothing to run.
    if (!m_settingsClosed) {
        m_loopRunning = true;
        QApplication::exec();
        m_loopRunning = false;
    }
    // No handler may run once the loop has ended.
    for (Window window : {Window::CountdownWindow, Window::SettingsWindow})
        tearDown(window, Deletion::Now);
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

void QtWindowRuntime::OpenWindow(Window window)
{
    if (built(window).widget)
        return;
    built(window) = BuildWindow(m_layouts[window]);
    RuntimeWindow* widget = built(window).widget;
    // The user closing it, by its close button or the window manager.
    widget->closing = [this, window, widget] {
        if (built(window).widget == widget)
            CloseWindow(window);
    };
    PresentBeforeCreation(*widget, m_layouts[window],
                          m_startupWindow ? this->widget(*m_startupWindow) : nullptr);
    if (EventHandler created = m_layouts[window].onCreate)
        created();
    // The creation handler may have closed the window again.
    if (built(window).widget == widget) {
        widget->show();
        PresentWhenShown(*widget, m_layouts[window]);
    }
}

void QtWindowRuntime::CloseWindow(Window window)
{
    tearDown(window, Deletion::AfterThisEvent);
    // The settings window holds everything the countdown needs, so closing it ends the program; the
    // countdown window alone never does.
    if (window == Window::SettingsWindow) {
        tearDown(Window::CountdownWindow, Deletion::AfterThisEvent);
        m_settingsClosed = true;
        if (m_loopRunning)
            QCoreApplication::exit(0);
    }
}

void QtWindowRuntime::tearDown(Window window, Deletion deletion)
{
    // Everything chosen for this window goes with it; the next open builds it anew from its table.
    BuiltWindow closing = std::exchange(built(window), BuiltWindow{});
    if (!closing.widget)
        return;
    if (closing.dialog)
        closing.dialog->reject();
    for (const auto& [name, control] : closing.controls)
        if (control.kind == ControlKind::Timer)
            static_cast<GridTimer*>(control.object.data())->stop();
    closing.widget->hide();
    if (deletion == Deletion::Now)
        delete closing.widget;
    else
        // The handler that closed it may be running from one of its timers.
        closing.widget->deleteLater();
}
