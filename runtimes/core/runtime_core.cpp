#include "runtimes/core/runtime_core.h"

#include "program/engine/number_text.h"
#include "program/seam/program_text.h"
#include "runtimes/core/timing/grid_events.h"

#include <algorithm>
#include <cstdio>
#include <utility>

// One row's control: what the run time built for it, and where the core keeps the row's state itself
// (a timer, a label, the font dialog's choice), the core's own control, which takes its properties.
struct RuntimeCore::Slot {
    // Null for a timer, which is the core's alone.
    std::unique_ptr<CoreControl> built;
    // Declared after the built control, so destroyed before it: it points at it.
    std::unique_ptr<CoreControl> kept;

    CoreControl* dispatched() const { return kept ? kept.get() : built.get(); }
};

// An open window: the toolkit's window, and each row's control in table order.
struct RuntimeCore::Opened {
    std::unique_ptr<CoreWindow> window;
    // Declared after the window, so destroyed before it: the controls may point into its widgets.
    std::vector<Slot> controls;
    // Size changes reach the handler once the window is shown; one is owed when showing brought none.
    bool shown = false;
    bool resizedSinceShown = false;
};

// Marks a handler running: a window closed meanwhile is taken down only after the outermost one returns,
// so that nothing on the stack loses its object.
class RuntimeCore::HandlerScope {
public:
    explicit HandlerScope(RuntimeCore& core) : m_core(core) { ++m_core.m_runningHandlers; }
    ~HandlerScope()
    {
        if (--m_core.m_runningHandlers == 0)
            m_core.m_retired.clear();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    RuntimeCore& m_core;
};

// A timer control: events on a fixed grid of due times of the run time's clock, woken by the run time
// and delivered, with every other timer's, by the core's queue.
class RuntimeCore::Timer : public CoreControl {
public:
    Timer(RuntimeCore& core, const ControlSpec& row, CoreWindow& window)
        : m_core(core), m_events(core.clock())
    {
        m_events.setFired([&core, handler = row.onEvent] { core.deliver(handler); });
        m_wakeUp = core.makeWakeUp(window, [this] {
            m_armedFor.reset();
            m_core.deliverOwedTimers();
        });
        m_core.m_timers.add(m_events);
    }
    ~Timer() override { m_core.m_timers.remove(m_events); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::int32_t read(Property property, FontField) const override
    {
        return property == Property::Period ? static_cast<std::int32_t>(m_events.period().count()) : 0;
    }
    void write(Property property, FontField, std::int32_t value) override
    {
        // Every write restarts the grid, so the next event comes a full period after it.
        if (property != Property::Period)
            return;
        m_events.start(std::chrono::milliseconds(value));
        arm();
    }
    GridEvents& events() { return m_events; }
    void close() override
    {
        m_events.stop();
        arm();
    }
    // After a delivery: a wake-up that came is spent, and one asked for an event that another timer's
    // wake-up has delivered since would come early.
    void rearm()
    {
        if (m_armedFor != nextDue())
            arm();
    }

private:
    std::optional<std::chrono::nanoseconds> nextDue() const
    {
        return m_events.running() ? std::optional(m_events.nextDue()) : std::nullopt;
    }
    void arm()
    {
        m_wakeUp->wakeAfter(m_events.waitForNext());
        m_armedFor = nextDue();
    }

    RuntimeCore& m_core;
    GridEvents m_events;
    std::unique_ptr<TimerWakeUp> m_wakeUp;
    // The due time that the wake-up asked for last will come for; nothing once it came or was cancelled.
    std::optional<std::chrono::nanoseconds> m_armedFor;
};

namespace {
// What a label draws in, and what the font dialog first offers: its row's style, or nothing set.
LabelLook firstLook(const ControlSpec& row)
{
    return row.style ? LabelLook::Of(*row.style) : LabelLook{};
}
} // namespace

// A label: its caption, look and size kept here, so that every run time reads them back alike; each
// change goes to the run time's widget to be shown. The table's caption becomes the program's text
// only when the program first reads it: on the page, the first conversion of a Chinese text builds the
// encoder's map, which would otherwise hold up the first window's start by tens of milliseconds.
class RuntimeCore::Label : public CoreControl {
public:
    Label(CoreControl& shown, const ControlSpec& row)
        : m_shown(shown), m_source(row.caption), m_look(firstLook(row)), m_width(row.rect.width),
          m_height(row.rect.height)
    {
        if (row.style)
            m_shown.applyLook(m_look);
    }

    std::int32_t read(Property property, FontField field) const override
    {
        switch (property) {
        case Property::Width:
            return m_width;
        case Property::Height:
            return m_height;
        default:
            return LookValue(m_look, property, field);
        }
    }
    std::optional<std::string> readText(Property property, FontField field) const override
    {
        if (property == Property::Caption) {
            if (!m_caption)
                m_caption = ProgramTextFromUtf8(m_source);
            return m_caption;
        }
        if (property == Property::Font && field == FontField::FaceName)
            return m_look.faceName;
        return std::nullopt;
    }
    void write(Property property, FontField field, std::int32_t value) override
    {
        if (property == Property::Width || property == Property::Height) {
            (property == Property::Width ? m_width : m_height) = std::max(0, value);
            m_shown.resize(m_width, m_height);
        } else if (SetLookValue(m_look, property, field, value)) {
            m_shown.applyLook(m_look);
        }
    }
    void writeText(Property property, FontField field, std::string_view text) override
    {
        if (property == Property::Caption && m_caption != text) {
            // The refresh writes the same line again and again; the widget is touched only for a new one.
            m_caption = std::string(text);
            m_shown.showCaption(*m_caption);
        } else if (property == Property::Font && field == FontField::FaceName) {
            m_look.faceName = text;
            m_shown.applyLook(m_look);
        }
    }
    void close() override { m_shown.close(); }

private:
    CoreControl& m_shown;
    std::string_view m_source;
    mutable std::optional<std::string> m_caption;
    LabelLook m_look;
    std::int32_t m_width;
    std::int32_t m_height;
};

// The font dialog's choice: what it first offers (the look of its row's style), then the last confirmed
// choice, which is also what the program reads.
class RuntimeCore::FontChoice : public CoreControl {
public:
    FontChoice(CoreControl& dialog, const ControlSpec& row) : m_dialog(dialog), m_look(firstLook(row)) {}

    std::int32_t read(Property property, FontField field) const override
    {
        return LookValue(m_look, property, field);
    }
    std::optional<std::string> readText(Property property, FontField field) const override
    {
        if (property == Property::Font && field == FontField::FaceName)
            return m_look.faceName;
        return std::nullopt;
    }
    void close() override { m_dialog.close(); }

    CoreControl& dialog() { return m_dialog; }
    const LabelLook& look() const { return m_look; }
    void keep(const LabelLook& chosen) { m_look = chosen; }
    // One dialog at a time: a press on the line while it is open does not open another.
    bool showing = false;

private:
    CoreControl& m_dialog;
    LabelLook m_look;
};

RuntimeCore::RuntimeCore(WindowLayouts layouts) : m_layouts(layouts) {}

RuntimeCore::~RuntimeCore()
{
    closeAllWindows();
    runCleanup();
}

// Life cycle.

void RuntimeCore::LoadStartupWindow(Window window)
{
    m_startupWindow = window;
    OpenWindow(window);
}

void RuntimeCore::OpenWindow(Window window)
{
    // Also while its creation event runs: the window is in its slot before the handler is called.
    if (opened(window))
        return;
    const WindowLayout& layout = m_layouts[window];
    auto built = std::make_unique<Opened>();
    built->window = buildWindow(window, layout);
    built->controls.reserve(layout.controls.size());
    for (const ControlSpec& row : layout.controls) {
        Slot& slot = built->controls.emplace_back();
        if (row.kind == ControlKind::Timer) {
            slot.kept = std::make_unique<Timer>(*this, row, *built->window);
            continue;
        }
        slot.built = buildControl(window, *built->window, row);
        if (!slot.built) {
            // A run time without this kind: the row reads as nothing rather than taking the program down.
            std::fprintf(stderr, "countdown: no control of this kind for %.*s\n",
                         static_cast<int>(row.name.size()), row.name.data());
            slot.built = std::make_unique<CoreControl>();
        }
        if (row.kind == ControlKind::TransparentLabel)
            slot.kept = std::make_unique<Label>(*slot.built, row);
        else if (row.kind == ControlKind::FontDialog)
            slot.kept = std::make_unique<FontChoice>(*slot.built, row);
    }
    Opened* opening = built.get();
    m_windows[IndexOf(window)] = std::move(built);

    deliver(layout.onCreate);
    // The creation handler may have closed the window again.
    if (opened(window) != opening)
        return;
    opening->shown = true;
    opening->window->show();
    // Its first size comes after its creation, whether or not the toolkit reported one on showing it.
    if (opened(window) == opening && !opening->resizedSinceShown)
        windowResized(window);
}

void RuntimeCore::CloseWindow(Window window)
{
    close(window);
    // The start-up window holds everything the others need, so without it the program is over.
    if (window != m_startupWindow)
        return;
    for (Window other : allWindows)
        if (other != window)
            close(other);
    m_loopEnded = true;
    if (m_loopRunning)
        quitLoop();
}

void RuntimeCore::close(Window window)
{
    std::unique_ptr<Opened> closing = std::move(m_windows[IndexOf(window)]);
    if (!closing)
        return;
    // Everything chosen for this window goes with it; the next open builds it anew from its table.
    for (const Slot& control : closing->controls)
        control.dispatched()->close();
    closing->window->hide();
    retire(std::move(closing));
}

void RuntimeCore::retire(std::unique_ptr<Opened> window)
{
    if (m_runningHandlers > 0)
        m_retired.push_back(std::move(window));
}

void RuntimeCore::closeAllWindows()
{
    for (Window window : allWindows)
        close(window);
    m_retired.clear();
}

void RuntimeCore::RunMessageLoop()
{
    // The start-up window may have been closed before the loop began; then there is nothing to run.
    if (!m_loopEnded) {
        m_loopRunning = true;
        runLoop();
        m_loopRunning = false;
    }
    // No handler may run once the loop has ended.
    closeAllWindows();
}

void RuntimeCore::ExitProgram(int code)
{
    m_exitCode = code;
    runCleanup();
}

void RuntimeCore::RegisterCleanup(CleanupRoutine routine)
{
    m_cleanup = routine;
}

void RuntimeCore::runCleanup()
{
    if (CleanupRoutine routine = std::exchange(m_cleanup, nullptr))
        routine();
}

// Events.

void RuntimeCore::deliver(EventHandler handler)
{
    if (!handler)
        return;
    HandlerScope running(*this);
    handler();
}

void RuntimeCore::deliverMouse(MouseHandler handler, std::int32_t x, std::int32_t y, std::int32_t modifiers)
{
    if (!handler)
        return;
    HandlerScope running(*this);
    handler(x, y, modifiers);
}

void RuntimeCore::deliverOwedTimers()
{
    HandlerScope running(*this);
    m_timers.deliverOwed(clock().now());
    for (Window window : allWindows) {
        const Opened* open = opened(window);
        if (!open)
            continue;
        const auto& rows = m_layouts[window].controls;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == ControlKind::Timer)
                static_cast<Timer&>(*open->controls[i].kept).rearm();
    }
}

void RuntimeCore::windowResized(Window window)
{
    Opened* resized = opened(window);
    if (!resized || !resized->shown)
        return;
    resized->resizedSinceShown = true;
    deliver(m_layouts[window].onResize);
}

void RuntimeCore::closedByUser(Window window)
{
    HandlerScope running(*this);
    CloseWindow(window);
}

// Lookup.

CoreWindow* RuntimeCore::openWindow(Window window) const
{
    const Opened* open = opened(window);
    return open ? open->window.get() : nullptr;
}

const ControlSpec* RuntimeCore::row(ControlRef ref) const
{
    const ControlSpec* found = m_layouts[ref.window].find(ref.control);
    if (!found)
        unknownControl(ref);
    return found;
}

void RuntimeCore::unknownControl(ControlRef ref) const
{
    std::fprintf(stderr, "countdown: no control named %.*s in its window's layout\n",
                 static_cast<int>(ref.control.size()), ref.control.data());
}

CoreControl* RuntimeCore::control(ControlRef ref) const
{
    const ControlSpec* found = row(ref);
    return found ? controlOf(ref.window, *found) : nullptr;
}

RuntimeCore::Slot* RuntimeCore::slotOf(Window window, const ControlSpec& row) const
{
    Opened* open = opened(window);
    if (!open)
        return nullptr;
    return &open->controls[static_cast<std::size_t>(&row - m_layouts[window].controls.data())];
}

CoreControl* RuntimeCore::controlOf(Window window, const ControlSpec& row) const
{
    const Slot* slot = slotOf(window, row);
    return slot ? slot->dispatched() : nullptr;
}

CoreControl* RuntimeCore::builtControl(ControlRef ref) const
{
    const ControlSpec* found = row(ref);
    const Slot* slot = found ? slotOf(ref.window, *found) : nullptr;
    return slot ? slot->built.get() : nullptr;
}

GridEvents* RuntimeCore::timerEvents(ControlRef timer) const
{
    const ControlSpec* found = row(timer);
    if (!found || found->kind != ControlKind::Timer)
        return nullptr;
    CoreControl* control = controlOf(timer.window, *found);
    return control ? &static_cast<Timer*>(control)->events() : nullptr;
}

// Properties: a window's own size and state, and each control's through its kind. Reads from a window
// that is not open give 0 or an absent text; writes to it are ignored.

std::int32_t RuntimeCore::ReadProperty(ControlRef ref, Property property, FontField field)
{
    if (ref.control.empty()) {
        const CoreWindow* window = openWindow(ref.window);
        if (!window)
            return 0;
        switch (property) {
        case Property::Width:
            return window->clientSize().width;
        case Property::Height:
            return window->clientSize().height;
        case Property::WindowState:
            return window->state();
        default:
            return 0;
        }
    }
    const CoreControl* built = control(ref);
    return built ? built->read(property, field) : 0;
}

Text RuntimeCore::ReadTextProperty(ControlRef ref, Property property, FontField field)
{
    const CoreControl* built = ref.control.empty() ? nullptr : control(ref);
    if (!built)
        return {};
    const std::optional<std::string> text = built->readText(property, field);
    return text ? Text::CopyOf(*text) : Text{};
}

void RuntimeCore::WriteProperty(ControlRef ref, Property property, FontField field, std::int32_t value)
{
    if (ref.control.empty()) {
        // A window's size is the user's; the program sets only its state.
        if (CoreWindow* window = openWindow(ref.window); window && property == Property::WindowState)
            window->setState(value);
        return;
    }
    if (CoreControl* built = control(ref))
        built->write(property, field, value);
}

void RuntimeCore::WriteProperty(ControlRef ref, Property property, FontField field, const char* text)
{
    if (CoreControl* built = ref.control.empty() ? nullptr : control(ref))
        built->writeText(property, field, text ? std::string_view(text) : std::string_view());
}

std::int32_t RuntimeCore::ShowDialog(ControlRef dialog)
{
    const ControlSpec* shown = row(dialog);
    const Opened* open = opened(dialog.window);
    if (!shown || shown->kind != ControlKind::FontDialog || !open)
        return 0;
    auto& choice = static_cast<FontChoice&>(*slotOf(dialog.window, *shown)->kept);
    if (choice.showing)
        return 0;
    // The window may close while the dialog is open; its controls stay until the dialog has returned.
    HandlerScope running(*this);
    choice.showing = true;
    const std::optional<LabelLook> chosen = showDialog(dialog.window, choice.dialog(), choice.look());
    choice.showing = false;
    // Closing the window cancelled the dialog and took its choice away with it, also when the window
    // was opened again meanwhile.
    if (opened(dialog.window) != open || !chosen)
        return 0;
    choice.keep(*chosen);
    return DialogConfirmed;
}

// Numbers: the engine's rules over the code points of the platform's decoding.

std::int32_t RuntimeCore::TextToInteger(const char* text)
{
    return ParseInteger(DecodeProgramText(text ? text : ""));
}

Text RuntimeCore::IntegerToText(std::int32_t value)
{
    return Text::CopyOf(FormatInteger(value).view());
}
