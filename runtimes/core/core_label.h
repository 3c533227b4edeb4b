#pragma once
// A label as the core keeps it: its caption, look and size, so that every run time reads them back
// alike. Each change goes to the run time's widget to be shown; what the widget draws and how is the
// run time's (core_control.h), and the look's own fields are label_look.h's.
//
// A look is written field by field (the font dialog's choice is seven writes), and the widget lays its
// line out again for each look it is given. So while a handler runs, a new look waits in LookUpdates
// and reaches the widget once, when the outermost handler returns, and only if it differs from what
// the widget shows.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"
#include "runtimes/core/label_look.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CoreLabel;

// The labels whose look changed while a handler ran.
class LookUpdates {
public:
    // From the first hold to the last release, a changed look waits; at the last release, each waiting
    // one is shown.
    void hold() { ++m_holds; }
    void release();
    // Shown now when nothing holds, else when the last hold is released.
    void changed(CoreLabel& label);
    // The label goes, or its window closed: nothing more is shown for it.
    void forget(CoreLabel& label);

private:
    int m_holds = 0;
    std::vector<CoreLabel*> m_waiting;
};

// What a label draws in, and what the font dialog first offers: its row's style, or nothing set.
LabelLook FirstLook(const ControlSpec& row);

class CoreLabel : public CoreControl {
public:
    // `shown` is the run time's widget, which goes after the label.
    CoreLabel(CoreControl& shown, const ControlSpec& row, LookUpdates& updates);
    ~CoreLabel() override { m_updates.forget(*this); }
    CoreLabel(const CoreLabel&) = delete;
    CoreLabel& operator=(const CoreLabel&) = delete;

    std::int32_t read(Property property, FontField field) const override;
    std::optional<std::string> readText(Property property, FontField field) const override;
    void write(Property property, FontField field, std::int32_t value) override;
    void writeText(Property property, FontField field, std::string_view text) override;
    void close() override;

    // Gives the widget the look, unless it shows it already.
    void showLook();

private:
    CoreControl& m_shown;
    LookUpdates& m_updates;
    // The table's caption becomes the program's text only when the program first reads it: on the page,
    // the first conversion of a Chinese text builds the encoder's map, which would otherwise hold up the
    // first window's start by tens of milliseconds.
    std::string_view m_source;
    mutable std::optional<std::string> m_caption;
    LabelLook m_look;
    // What the widget was last given; nothing for a label without a style until one is written.
    std::optional<LabelLook> m_shownLook;
    std::int32_t m_width;
    std::int32_t m_height;
};
