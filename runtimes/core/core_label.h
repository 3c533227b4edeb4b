#pragma once
// A label as the core keeps it: its caption, look and size, so that every run time reads them back
// alike. Each change goes to the run time's widget to be shown; what the widget draws and how is the
// run time's (core_control.h), and the look's own fields are label_look.h's.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"
#include "runtimes/core/label_look.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a label draws in, and what the font dialog first offers: its row's style, or nothing set.
LabelLook FirstLook(const ControlSpec& row);

class CoreLabel : public CoreControl {
public:
    // `shown` is the run time's widget, which the label outlives not.
    CoreLabel(CoreControl& shown, const ControlSpec& row);

    std::int32_t read(Property property, FontField field) const override;
    std::optional<std::string> readText(Property property, FontField field) const override;
    void write(Property property, FontField field, std::int32_t value) override;
    void writeText(Property property, FontField field, std::string_view text) override;
    void close() override { m_shown.close(); }

private:
    CoreControl& m_shown;
    std::string m_caption;
    LabelLook m_look;
    std::int32_t m_width;
    std::int32_t m_height;
};
