#include "fake/fake_runtime.h"

#include "engine/number_text.h"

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

std::int32_t* fontField(FakeFont& font, FontField field)
{
    switch (field) {
    case FontField::Size:
        return &font.size;
    case FontField::Bold:
        return &font.bold;
    case FontField::Italic:
        return &font.italic;
    case FontField::Underline:
        return &font.underline;
    case FontField::StrikeOut:
        return &font.strikeOut;
    default:
        return nullptr;
    }
}
} // namespace

FakeRuntime::FakeRuntime(WindowLayouts layouts) : m_layouts(layouts)
{
    InstallRuntime(this);
}

FakeRuntime::~FakeRuntime()
{
    InstallRuntime(nullptr);
}

FakeControl& FakeRuntime::control(ControlRef ref)
{
    if (FakeControl* found = find(ref))
        return *found;
    return m_detached.emplace_back();
}

const ControlSpec* FakeRuntime::row(ControlRef ref)
{
    const ControlSpec* found = m_layouts[ref.window].find(ref.control);
    if (!found)
        ADD_FAILURE() << "no control named " << ref.control << " in its window's layout";
    return found;
}

FakeControl* FakeRuntime::find(ControlRef ref)
{
    if (ref.control.empty() || !row(ref))
        return nullptr;
    FakeWindow& w = window(ref.window);
    if (!w.open)
        return nullptr;
    return &w.controls.find(ref.control)->second;
}

void FakeRuntime::build(Window id)
{
    const WindowLayout& layout = m_layouts[id];
    FakeWindow& w = window(id);
    w = FakeWindow{};
    w.open = true;
    w.width = layout.rect.width;
    w.height = layout.rect.height;
    for (const ControlSpec& row : layout.controls) {
        FakeControl control;
        if (row.start == StartState::Shown)
            control.text = ProgramTextFromUtf8(row.caption);
        control.checked = row.start == StartState::Checked ? 1 : 0;
        if (row.kind == ControlKind::FontDialog && row.style) {
            m_lastDialog = DialogScript{};
            m_lastDialog.font.faceName = ProgramTextFromUtf8(row.style->faceName);
            m_lastDialog.font.size = row.style->pixelHeight;
        }
        control.width = row.rect.width;
        control.height = row.rect.height;
        w.controls.emplace(std::string(row.name), control);
    }
}

void FakeRuntime::raise(Window id, EventHandler WindowLayout::*handler)
{
    if (EventHandler routine = m_layouts[id].*handler)
        routine();
}

void FakeRuntime::type(ControlRef box, std::string_view utf8)
{
    control(box).text = ProgramTextFromUtf8(utf8);
}

void FakeRuntime::check(ControlRef checkBox, bool checked)
{
    control(checkBox).checked = checked ? 1 : 0;
}

void FakeRuntime::click(ControlRef button)
{
    const ControlSpec* bound = row(button);
    ASSERT_TRUE(bound && bound->event == Event::Click) << button.control << " raises no click";
    if (window(button.window).open && bound->onEvent)
        bound->onEvent();
}

void FakeRuntime::fireTimer(ControlRef timer)
{
    const ControlSpec* bound = row(timer);
    ASSERT_TRUE(bound && bound->event == Event::TimerFired) << timer.control << " raises no timer event";
    if (window(timer.window).open && control(timer).periodMs != 0 && bound->onEvent)
        bound->onEvent();
}

void FakeRuntime::passTime(std::chrono::milliseconds time)
{
    const auto end = m_now + time;
    for (;;) {
        // The earliest event due by the end; a handler may close windows or restart timers.
        const ControlSpec* due = nullptr;
        FakeControl* timer = nullptr;
        for (Window id : allWindows) {
            if (!window(id).open)
                continue;
            for (const ControlSpec& row : m_layouts[id].controls) {
                if (row.kind != ControlKind::Timer)
                    continue;
                FakeControl& c = window(id).controls.find(row.name)->second;
                if (c.periodMs > 0 && c.dueAt <= end && (!timer || c.dueAt < timer->dueAt)) {
                    due = &row;
                    timer = &c;
                }
            }
        }
        if (!timer)
            break;
        m_now = timer->dueAt;
        timer->dueAt += std::chrono::milliseconds(timer->periodMs);
        if (due->onEvent)
            due->onEvent();
    }
    m_now = end;
}

void FakeRuntime::resize(Window id, std::int32_t width, std::int32_t height)
{
    FakeWindow& w = window(id);
    if (!w.open)
        return;
    w.width = width;
    w.height = height;
    raise(id, &WindowLayout::onResize);
}

void FakeRuntime::pressOnLabel(ControlRef label)
{
    const ControlSpec* bound = row(label);
    ASSERT_TRUE(bound && bound->event == Event::Mouse) << label.control << " raises no mouse event";
    if (window(label.window).open && bound->onMouse)
        bound->onMouse(10, 20, 0);
}

void FakeRuntime::closeByUser(Window id)
{
    CloseWindow(id);
}

void FakeRuntime::RunMessageLoop()
{
    // The start-up window was closed before the loop began: there is nothing to run.
    if (m_loopEnded)
        return;
    ++messageLoops;
    if (duringMessageLoop)
        duringMessageLoop();
}

void FakeRuntime::ExitProgram(int code)
{
    exitCode = code;
    if (cleanup)
        std::exchange(cleanup, nullptr)();
}

void FakeRuntime::RegisterCleanup(CleanupRoutine routine)
{
    cleanup = routine;
}

std::int32_t FakeRuntime::ReadProperty(ControlRef ref, Property property, FontField field)
{
    reads.push_back(std::string(ref.control) + "." + propertyName(property));
    FakeWindow& w = window(ref.window);
    if (ref.control.empty()) {
        if (!w.open)
            return 0;
        switch (property) {
        case Property::Width:
            return w.width;
        case Property::Height:
            return w.height;
        case Property::WindowState:
            return w.state;
        default:
            ADD_FAILURE() << "a window has no " << propertyName(property);
            return 0;
        }
    }
    // An unknown name has failed the test already; it reads as nothing.
    const ControlSpec* read = row(ref);
    if (!read)
        return 0;
    // The dialog's results stay readable after its window closed under it, the harder case for the
    // handler that reads them.
    if (read->kind == ControlKind::FontDialog) {
        if (property == Property::TextColour)
            return m_lastDialog.colour;
        if (std::int32_t* value = fontField(m_lastDialog.font, field))
            return *value;
    }
    FakeControl* c = find(ref);
    if (!c)
        return 0;
    switch (property) {
    case Property::Checked:
        return c->checked;
    case Property::Period:
        return c->periodMs;
    case Property::Width:
        return c->width;
    case Property::Height:
        return c->height;
    case Property::TextColour:
        return c->textColour;
    case Property::Font:
        if (std::int32_t* value = fontField(c->font, field))
            return *value;
        [[fallthrough]];
    default:
        ADD_FAILURE() << ref.control << " has no integer " << propertyName(property);
        return 0;
    }
}

Text FakeRuntime::ReadTextProperty(ControlRef ref, Property property, FontField field)
{
    reads.push_back(std::string(ref.control) + "." + propertyName(property));
    const ControlSpec* read = row(ref);
    if (!read)
        return {};
    if (read->kind == ControlKind::FontDialog)
        return property == Property::Font && field == FontField::FaceName
                   ? Text::CopyOf(m_lastDialog.font.faceName)
                   : Text{};
    FakeControl* c = find(ref);
    if (!c)
        return {};
    if (property == Property::Font && field == FontField::FaceName)
        return Text::CopyOf(c->font.faceName);
    // An empty box reads as an absent text, the harder case for its reader.
    return c->text.empty() ? Text{} : Text::CopyOf(c->text);
}

void FakeRuntime::WriteProperty(ControlRef ref, Property property, FontField field, std::int32_t value)
{
    FakeWindow& w = window(ref.window);
    if (ref.control.empty()) {
        if (!w.open)
            return;
        ASSERT_EQ(property, Property::WindowState) << "a window's size is the user's";
        w.state = value;
        if (value == MaximisedState)
            resize(ref.window, screenWidth, screenHeight);
        return;
    }
    FakeControl* c = find(ref);
    if (!c)
        return;
    switch (property) {
    case Property::Period:
        // Every write restarts the interval.
        c->periodMs = value;
        c->dueAt = m_now + std::chrono::milliseconds(value);
        return;
    case Property::Width:
        c->width = value;
        return;
    case Property::Height:
        c->height = value;
        return;
    case Property::TextColour:
        c->textColour = value;
        return;
    case Property::Checked:
        c->checked = value;
        return;
    case Property::Font:
        if (std::int32_t* target = fontField(c->font, field)) {
            *target = value;
            return;
        }
        [[fallthrough]];
    default:
        ADD_FAILURE() << ref.control << " takes no integer " << propertyName(property);
    }
}

void FakeRuntime::WriteProperty(ControlRef ref, Property property, FontField field, const char* text)
{
    FakeControl* c = find(ref);
    if (!c)
        return;
    std::string bytes = text ? text : "";
    if (property == Property::Font && field == FontField::FaceName)
        c->font.faceName = std::move(bytes);
    else
        c->text = std::move(bytes);
}

void FakeRuntime::OpenWindow(Window id)
{
    if (window(id).open)
        return;
    build(id);
    ++window(id).timesCreated;
    raise(id, &WindowLayout::onCreate);
    // Showing the window reports its first size.
    if (window(id).open)
        raise(id, &WindowLayout::onResize);
}

void FakeRuntime::closeWindow(Window id)
{
    window(id).open = false;
}

std::int32_t FakeRuntime::ShowDialog(ControlRef dialog)
{
    const ControlSpec* shown = row(dialog);
    EXPECT_TRUE(shown && shown->kind == ControlKind::FontDialog) << dialog.control << " is no dialog";
    ++dialogsShown;
    if (dialogScripts.empty()) {
        ADD_FAILURE() << "a dialog was shown that no test scripted";
        return 0;
    }
    const DialogScript script = dialogScripts.front();
    dialogScripts.pop_front();
    if (script.whileOpen)
        script.whileOpen();
    // Only a confirmed dialog sets its results.
    if (script.result == DialogConfirmed)
        m_lastDialog = script;
    return script.result;
}

std::int32_t FakeRuntime::TextToInteger(const char* text)
{
    EXPECT_NE(text, nullptr) << "TextToInteger takes no absent text";
    return ParseInteger(DecodeProgramText(text ? text : ""));
}

Text FakeRuntime::IntegerToText(std::int32_t value)
{
    return Text::CopyOf(FormatInteger(value).view());
}
