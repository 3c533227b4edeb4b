#include "runtimes/fake/fake_runtime.h"

#include "runtimes/core/number_text.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

TextLedger::~TextLedger()
{
    for (const auto& [block, size] : m_live)
        delete[] block;
}

char* TextLedger::AllocateMemory(std::size_t size)
{
    char* block = new char[size];
    m_live.emplace(block, size);
    allocationSizes.push_back(size);
    return block;
}

void TextLedger::ReleaseMemory(char* block)
{
    ++releases;
    const auto live = m_live.find(block);
    if (live == m_live.end()) {
        ADD_FAILURE() << "released a block that is not live";
        return;
    }
    m_live.erase(live);
    delete[] block;
}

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
        ADD_FAILURE() << m_row.name << " has no integer " << propertyName(property);
        return 0;
    }
    std::optional<std::string> readText(Property property, FontField) const override
    {
        logRead(property);
        if (!isBox() || property != Property::Content) {
            ADD_FAILURE() << m_row.name << " has no text " << propertyName(property);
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
            ADD_FAILURE() << m_row.name << " takes no integer " << propertyName(property);
    }
    void writeText(Property property, FontField, std::string_view bytes) override
    {
        if (isBox() && property == Property::Content)
            m_control.text = bytes;
        else
            ADD_FAILURE() << m_row.name << " takes no text " << propertyName(property);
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
    void logRead(Property property) const
    {
        m_fake.reads.push_back(std::string(m_row.name) + "." + propertyName(property));
    }

    FakeRuntime& m_fake;
    FakeControl& m_control;
    const ControlSpec& m_row;
};

// A timer's wake-up on the fake's clock: passTime() wakes it when its time comes.
class FakeTimerWakeUp : public TimerWakeUp {
public:
    FakeTimerWakeUp(FakeRuntime& fake, Window window, std::function<void()> woke)
        : window(window), woke(std::move(woke)), m_fake(fake)
    {
        m_fake.m_wakeUps.push_back(this);
    }
    ~FakeTimerWakeUp() override { std::erase(m_fake.m_wakeUps, this); }
    void wakeAfter(std::optional<std::chrono::milliseconds> wait) override
    {
        due = wait ? std::optional(m_fake.m_clock.at + *wait + m_fake.wakeUpLateness[IndexOf(window)])
                   : std::nullopt;
    }

    const Window window;
    std::optional<std::chrono::nanoseconds> due;
    std::function<void()> woke;

private:
    FakeRuntime& m_fake;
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
    ADD_FAILURE() << "no control named " << ref.control << " in its window's layout";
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
    return std::make_unique<FakeTimerWakeUp>(*this, static_cast<BuiltWindow&>(built).id(), std::move(woke));
}

void FakeRuntime::type(ControlRef box, std::string_view utf8)
{
    const ControlSpec* typedInto = row(box);
    FakeControl& typed = control(box);
    if (!typedInto || typedInto->kind != ControlKind::NumberBox) {
        typed.text = ProgramTextFromUtf8(utf8);
        return;
    }
    // What was there is replaced, as after selecting it all. A number box refuses each character that
    // would leave something other than a number, as typed.
    std::string shown;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t next = at + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        const std::string candidate = shown + std::string(utf8.substr(at, next - at));
        if (IsNumberText(DecodeProgramText(ProgramTextFromUtf8(candidate))))
            shown = candidate;
        at = next;
    }
    typed.text = ProgramTextFromUtf8(shown);
}

void FakeRuntime::check(ControlRef checkBox, bool checked)
{
    control(checkBox).checked = checked ? 1 : 0;
}

void FakeRuntime::click(ControlRef button)
{
    const ControlSpec* bound = row(button);
    ASSERT_TRUE(bound && bound->event == Event::Click) << button.control << " raises no click";
    if (window(button.window).open)
        deliver(bound->onEvent);
}

void FakeRuntime::fireTimer(ControlRef timer)
{
    const ControlSpec* bound = row(timer);
    ASSERT_TRUE(bound && bound->event == Event::TimerFired) << timer.control << " raises no timer event";
    if (periodOf(timer) != 0)
        deliver(bound->onEvent);
}

void FakeRuntime::passTime(std::chrono::milliseconds time)
{
    const auto end = m_clock.at + time;
    for (;;) {
        // The earliest wake-up due by the end; a handler may close windows or restart timers.
        FakeTimerWakeUp* next = nullptr;
        for (FakeTimerWakeUp* wakeUp : m_wakeUps)
            if (wakeUp->due && *wakeUp->due <= end && (!next || *wakeUp->due < *next->due))
                next = wakeUp;
        if (!next)
            break;
        m_clock.at = *next->due;
        next->due.reset();
        // The wake-up may go with its window while it runs.
        const std::function<void()> woke = next->woke;
        woke();
    }
    m_clock.at = end;
}

void FakeRuntime::wakeTimerAt(Window id, std::chrono::nanoseconds at)
{
    ASSERT_GE(at, m_clock.at) << "the fake's clock does not go back";
    const auto found = std::find_if(m_wakeUps.begin(), m_wakeUps.end(),
                                    [id](const FakeTimerWakeUp* wakeUp) { return wakeUp->window == id; });
    ASSERT_NE(found, m_wakeUps.end()) << "the window has no timer, or is not open";
    m_clock.at = at;
    (*found)->due.reset();
    const std::function<void()> woke = (*found)->woke;
    woke();
}

std::optional<std::chrono::nanoseconds> FakeRuntime::wakeUpDue(Window id) const
{
    for (const FakeTimerWakeUp* wakeUp : m_wakeUps)
        if (wakeUp->window == id)
            return wakeUp->due;
    return std::nullopt;
}

void FakeRuntime::resize(Window id, std::int32_t width, std::int32_t height)
{
    FakeWindow& w = window(id);
    if (!w.open)
        return;
    w.width = width;
    w.height = height;
    windowResized(id);
}

void FakeRuntime::pressOnLabel(ControlRef label, std::int32_t heldKeys, bool primaryButton)
{
    const ControlSpec* bound = row(label);
    ASSERT_TRUE(bound && bound->event == Event::Mouse) << label.control << " raises no mouse event";
    if (window(label.window).open && primaryButton)
        deliverMouse(bound->onMouse, 10, 20, heldKeys);
}

void FakeRuntime::closeByUser(Window id)
{
    closedByUser(id);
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
        ADD_FAILURE() << "a dialog was shown that no test scripted";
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
