#include "runtimes/qt/qt_window_runtime.h"

#include "runtimes/core/placement/window_stacking.h"
#include "runtimes/qt/controls.h"
#include "runtimes/qt/font_dialog.h"
#include "runtimes/qt/keyboard_hand_back.h"
#include "runtimes/qt/last_frame.h"
#include "runtimes/qt/qt_timer_wake_up.h"
#include "runtimes/qt/qt_window.h"
#include "runtimes/qt/runtime_widgets.h"
#include "runtimes/qt/window_presentation.h"

#include <QApplication>

QtWindowRuntime::QtWindowRuntime(WindowLayouts layouts) : RuntimeCore(layouts) {}

QtWindowRuntime::~QtWindowRuntime()
{
    closeAllWindows();
    // The windows closed last go before the application does, and nothing else runs now.
    RunWaitingAfterLastFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* QtWindowRuntime::widget(Window window) const
{
    const QtWindow* open = builtWindowAs<QtWindow>(window);
    return open ? open->widget() : nullptr;
}

QObject* QtWindowRuntime::control(ControlRef ref) const
{
    const QtControl* built = builtControlAs<QtControl>(ref);
    return built ? built->object() : nullptr;
}

FontColourDialog* QtWindowRuntime::openDialog(Window window) const
{
    for (const ControlSpec& row : layouts()[window].controls)
        if (row.kind == ControlKind::FontDialog)
            if (auto* dialog = builtControlAs<QtFontDialog>({window, row.name}))
                if (FontColourDialog* shown = dialog->shown())
                    return shown;
    return nullptr;
}

std::unique_ptr<CoreWindow> QtWindowRuntime::buildWindow(Window window, const WindowLayout& layout)
{
    QWidget* startup = startupWindow() ? this->widget(*startupWindow()) : nullptr;
    std::unique_ptr<QtWindow> built = BuildWindow(layout, startup);
    RuntimeWindow* widget = built->widget();
    widget->resized = [this, window] { windowResized(window); };
    // The user closing it, by its close button or the window manager.
    widget->closing = [this, window, widget] {
        if (this->widget(window) == widget)
            closedByUser(window);
    };
    PresentBeforeCreation(*widget, layout, startup);
    return built;
}

std::unique_ptr<CoreControl> QtWindowRuntime::buildControl(Window, CoreWindow& built, const ControlSpec& row)
{
    QtWindow& window = builtWindowAs<QtWindow>(built);
    std::unique_ptr<QtControl> control = BuildControl(*this, window.widget(), row);
    // The font dialog's is no widget of the window.
    if (QObject* object = control ? control->object() : nullptr)
        window.place(object, row);
    return control;
}

std::unique_ptr<TimerWakeUp> QtWindowRuntime::makeWakeUp(CoreWindow& built, std::function<void()> woke)
{
    return std::make_unique<QtTimerWakeUp>(builtWindowAs<QtWindow>(built).widget(), std::move(woke));
}

void QtWindowRuntime::runLoop()
{
    QApplication::exec();
}

void QtWindowRuntime::quitLoop()
{
    // The windows just closed go in the loop, as soon as they can go safely.
    AfterEveryLastFrame([] { QCoreApplication::exit(0); });
}

std::optional<LabelLook> QtWindowRuntime::runFontDialog(Window window, CoreControl& dialog,
                                                        const LabelLook& start)
{
    // The press that opened the dialog may have given the window the keyboard, and the dialog's closing
    // gives it to the window again; a window that leaves the keyboard alone hands it back to the one
    // that had it before, the slide show's clicker turning the slides again.
    const KeyboardOwner before =
        LeavesKeyboardAlone(layouts()[window].presentation) ? LastKeyboardOwner() : 0;
    std::optional<LabelLook> chosen = builtControlAs<QtFontDialog>(dialog).show(widget(window), start);
    GiveKeyboardBackTo(before);
    return chosen;
}
