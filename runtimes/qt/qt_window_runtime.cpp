#include "runtimes/qt/qt_window_runtime.h"

#include "runtimes/qt/controls.h"
#include "runtimes/qt/font_dialog.h"
#include "runtimes/qt/runtime_widgets.h"
#include "runtimes/qt/window_builder.h"
#include "runtimes/qt/window_presentation.h"

#include <QApplication>
#include <QTimer>

namespace {

// A timer's wake-up: a precise single-shot QTimer on the window, so that it lives as long as the widgets
// of a window closed by one of its own events.
class QtWakeUp : public TimerWakeUp {
public:
    QtWakeUp(QWidget* window, std::function<void()> woke) : m_timer(new QTimer(window))
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(woke));
    }
    ~QtWakeUp() override
    {
        if (m_timer) {
            m_timer->stop();
            QObject::disconnect(m_timer, &QTimer::timeout, nullptr, nullptr);
        }
    }
    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override
    {
        if (wait)
            m_timer->start(*wait);
        else
            m_timer->stop();
    }

private:
    QPointer<QTimer> m_timer;
};

QtWindow& qtWindow(CoreWindow& window)
{
    return static_cast<QtWindow&>(window);
}

} // namespace

QtWindowRuntime::QtWindowRuntime(WindowLayouts layouts) : RuntimeCore(layouts) {}

QtWindowRuntime::~QtWindowRuntime()
{
    closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* QtWindowRuntime::widget(Window window) const
{
    CoreWindow* open = openWindow(window);
    return open ? static_cast<QtWindow*>(open)->widget() : nullptr;
}

QObject* QtWindowRuntime::control(ControlRef ref) const
{
    CoreControl* built = builtControl(ref);
    return built ? static_cast<QtControl*>(built)->object() : nullptr;
}

FontColourDialog* QtWindowRuntime::openDialog(Window window) const
{
    for (const ControlSpec& row : layouts()[window].controls)
        if (row.kind == ControlKind::FontDialog)
            if (auto* dialog = static_cast<FontDialogControl*>(builtControl({window, row.name})))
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
    std::unique_ptr<QtControl> control = BuildControl(*this, qtWindow(built).widget(), row);
    // The font dialog's is no widget of the window.
    if (QObject* object = control ? control->object() : nullptr)
        qtWindow(built).place(object, row);
    return control;
}

std::unique_ptr<TimerWakeUp> QtWindowRuntime::makeWakeUp(CoreWindow& built, std::function<void()> woke)
{
    return std::make_unique<QtWakeUp>(qtWindow(built).widget(), std::move(woke));
}

void QtWindowRuntime::runLoop()
{
    QApplication::exec();
}

void QtWindowRuntime::quitLoop()
{
    QCoreApplication::exit(0);
}

std::optional<LabelLook> QtWindowRuntime::showDialog(Window window, CoreControl& dialog, const LabelLook& start)
{
    return static_cast<FontDialogControl&>(dialog).show(widget(window), start);
}
