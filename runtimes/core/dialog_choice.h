#pragma once
// The font dialog's choice as the core keeps it: what the dialog first offers (the look of its row's
// style), then the last confirmed choice, which is also what the program reads. Running the dialog is
// the run time's (RuntimeCore::runFontDialog); one dialog at a time and dropping the answer of a
// dialog whose window closed under it are the core's (dialog_choice.cpp).

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"
#include "runtimes/core/label_look.h"

#include <cstdint>
#include <optional>
#include <string>

class DialogChoice : public CoreControl {
public:
    DialogChoice(CoreControl& dialog, const ControlSpec& row);

    std::int32_t read(Property property, FontField field) const override;
    std::optional<std::string> readText(Property property, FontField field) const override;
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
