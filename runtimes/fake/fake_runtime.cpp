// The run time's overrides: each window and control built as a store that the tests read and write,
// the loop that runs what the test does meanwhile, and the font dialog answered by the test's script.

#include "runtimes/fake/fake_runtime.h"

#include "runtimes/fake/fake_misuse.h"
#include "runtimes/fake/fake_timer_wake_up.h"

#include <string>

namespace {
const char* propertyName(Property property)
{
    switch (property) {
    case Property::Content:
        return "Content";
    case Property::Caption:
        return "Caption";
    case Property::Checked:
        return "Checked";
    case Property::Period:
        return "Period";
    case Property::Width:
        return "Width";
    case Property::Height:
        return "Height";
    case Property::WindowState:
        return "WindowState";
    case Property::Font:
        return "Font";
    case Property::TextColour:
        return "TextColour";
    }
    return "?";
}
} // namespace

// The window's state lives in the fake's inspection store, where a test reads it.
class FakeRuntime::BuiltWindow : public CoreWindow {
public:
    BuiltWindow(FakeRuntime& fake, Window id) : m_fake(fake), m_id(id) { ++stored().liveBuilds; }
    ~BuiltWindow() override { --stored().liveBuilds; }
    Window id() const { return m_id; }
    void show() override {}
    void hide() override { stored().open = false; }
    ClientSize clientSize() const override { return {stored().width, stored().height}; }
    std::int32_t state() const override { return stored().state; }
    void setState(std::int32_t value) override
    {
        stored().state = value;
        if (value == MaximisedState)
            m_fake.resize(m_id, screenWidth, screenHeight);
    }

private:
    FakeWindow& stored() const { return m_fake.window(m_id); }

    FakeRuntime& m_fake;
    Window m_id;
};

// Every kind as one store: the tests write what the user does straight into it, and read what the core
// passed on to be shown. A property that the row's kind does not have fails the test.
class FakeRuntime::BuiltControl : public CoreControl {
public:
    BuiltControl(FakeRuntime& fake, FakeControl& control, const ControlSpec& row)
        : m_fake(fake), m_control(control), m_row(row)
    {
    }
    std::int32_t read(Property property, FontField) const override
    {
        logRead(property);
        if (m_row.kind == ControlKind::CheckBox && property == Property::Checked)
            return m_control.checked;
        misuse("has no integer", property);
        return 0;
    }
    std::optional<std::string> readText(Property property, FontField) const override
    {
        logRead(property);
        if (!isBox() || property != Property::Content) {
            misuse("has no text", property);
            return std::nullopt;
        }
        // An empty box reads as an absent text, the harder case for its reader.
        if (m_control.text.empty())
            return std::nullopt;
        return m_control.text;
    }
    void write(Property property, FontField, std::int32_t value) override
    {
        if (m_row.kind == ControlKind::CheckBox && property == Property::Checked)
            m_control.checked = value;
        else
            misuse("takes no integer", property);
    }
    void writeText(Property property, FontField, std::string_view bytes) override
    {
        if (isBox() && property == Property::Content)
            m_control.text = bytes;
        else
            misuse("takes no text", property);
    }
    void showCaption(std::string_view bytes) override { m_control.text = bytes; }
    void applyLook(const LabelLook& look) override
    {
        m_control.look = look;
        ++m_control.looksShown;
    }
    void resize(std::int32_t width, std::int32_t height) override
    {
        m_control.width = width;
        m_control.height = height;
    }

private:
    bool isBox() const { return m_row.kind == ControlKind::NumberBox || m_row.kind == ControlKind::TextEdit; }
    void misuse(std::string_view what, Property property) const
    {
        ReportFakeMisuse(std::string(m_row.name) + " " + std::string(what) + " " + propertyName(property));
    }
    void logRead(Property property) const
    {
        m_fake.reads.push_back(std::string(m_row.name) + "." + propertyName(property));
    }

    FakeRuntime& m_fake;
    FakeControl& m_control;
    const ControlSpec& m_row;
};

FakeRuntime::FakeRuntime(WindowLayouts layouts) : RuntimeCore(layouts)
{
    InstallRuntime(this);
}

FakeRuntime::~FakeRuntime()
{
    closeAllWindows();
    // The ledger is the fake's own, and goes before the core.
    runCleanup();
    InstallRuntime(nullptr);
}

void FakeRuntime::unknownControl(ControlRef ref) const
{
    ReportFakeMisuse("no control named " + std::string(ref.control) + " in its window's layout");
}

FakeControl& FakeRuntime::control(ControlRef ref)
{
    FakeWindow& w = window(ref.window);
    if (w.open && row(ref))
        if (const auto found = w.controls.find(ref.control); found != w.controls.end())
            return found->second;
    return m_detached.emplace_back();
}

std::int32_t FakeRuntime::periodOf(ControlRef timer)
{
    const GridEvents* events = timerEvents(timer);
    return events ? static_cast<std::int32_t>(events->period().count()) : 0;
}

std::unique_ptr<CoreWindow> FakeRuntime::buildWindow(Window id, const WindowLayout& layout)
{
    FakeWindow& w = window(id);
    const int timesCreated = w.timesCreated;
    const int liveBuilds = w.liveBuilds;
    w = FakeWindow{};
    w.open = true;
    w.timesCreated = timesCreated + 1;
    w.liveBuilds = liveBuilds;
    w.width = layout.rect.width;
    w.height = layout.rect.height;
    return std::make_unique<BuiltWindow>(*this, id);
}

std::unique_ptr<CoreControl> FakeRuntime::buildControl(Window id, CoreWindow&, const ControlSpec& row)
{
    FakeControl control;
    if (row.start == StartState::Shown)
        control.text = ProgramTextFromUtf8(row.caption);
    control.checked = row.start == StartState::Checked ? 1 : 0;
    control.width = row.rect.width;
    control.height = row.rect.height;
    FakeControl& stored = window(id).controls.insert_or_assign(std::string(row.name), control).first->second;
    return std::make_unique<BuiltControl>(*this, stored, row);
}

std::unique_ptr<TimerWakeUp> FakeRuntime::makeWakeUp(CoreWindow& built, std::function<void()> woke)
{
    return std::make_unique<FakeTimerWakeUp>(*this, builtWindowAs<BuiltWindow>(built).id(), std::move(woke));
}

void FakeRuntime::runLoop()
{
    ++messageLoops;
    if (duringMessageLoop)
        duringMessageLoop();
}

std::optional<LabelLook> FakeRuntime::runFontDialog(Window, CoreControl&, const LabelLook& start)
{
    ++dialogsShown;
    dialogOffers.push_back(start);
    if (dialogScripts.empty()) {
        ReportFakeMisuse("a dialog was shown that no test scripted");
        return std::nullopt;
    }
    const DialogScript script = dialogScripts.front();
    dialogScripts.pop_front();
    if (script.whileOpen)
        script.whileOpen();
    if (script.result != DialogConfirmed)
        return std::nullopt;
    LabelLook chosen = start;
    if (script.pick)
        script.pick(chosen);
    return chosen;
}
