// Lookup and properties: finding a control by its table name (loudly when the table lacks it), the
// window's own properties, each control property dispatched to its kind, and the number and text
// conversions, by the number rules beside the seam (program/seam/number_text.h). What each other file
// of the core holds:
//   window_life.cpp      opening and closing windows, the start-up rule, the loop, the reported events
//   window_slots.h       what the core keeps of an open window
//   cleanup.cpp          the exit code and the clean-up routine
//   core_control.h       what a run time builds for a window and for a control
//   core_label.cpp       a label's caption, look and size, a new look shown once a handler has returned
//   label_look.cpp       a look's face, styles and colour, as the properties read and write them
//   font_styles.cpp      what each font field means
//   dialog_choice.cpp    the font dialog's choice and its modal run
//   core_timer.cpp       a timer control: its grid of due times and its wake-up
//   window_policies.h    the policies every run time applies: idle pointer, caption limit, font sizes,
//                        the faces for 黑体
//   timing/              the grids, their order (timer_queue), the wake-up a run time supplies, the clock
//   placement/           where a window opens among several screens

#include "runtimes/core/runtime_core.h"

#include "program/seam/number_text.h"
#include "program/seam/program_text.h"
#include "runtimes/core/core_timer.h"
#include "runtimes/core/window_slots.h"

#include <cstdio>

RuntimeCore::RuntimeCore(WindowLayouts layouts) : m_layouts(layouts) {}

RuntimeCore::~RuntimeCore()
{
    closeAllWindows();
    runCleanup();
}

// Lookup.

CoreWindow* RuntimeCore::builtWindow(Window window) const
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
    return control ? &static_cast<CoreTimer*>(control)->events() : nullptr;
}

// Properties: a window's own size and state, and each control's through its kind. Reads from a window
// that is not open give 0 or an absent text; writes to it are ignored.

std::int32_t RuntimeCore::ReadProperty(ControlRef ref, Property property, FontField field)
{
    if (ref.control.empty()) {
        const CoreWindow* window = builtWindow(ref.window);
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
        if (CoreWindow* window = builtWindow(ref.window); window && property == Property::WindowState)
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

// Numbers: the engine's rules over the code points of the platform's decoding.

std::int32_t RuntimeCore::TextToInteger(const char* text)
{
    return ParseInteger(DecodeProgramText(text ? text : ""));
}

Text RuntimeCore::IntegerToText(std::int32_t value)
{
    return Text::CopyOf(FormatInteger(value).view());
}
