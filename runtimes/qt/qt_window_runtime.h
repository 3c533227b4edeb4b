#pragma once
// The window and control run time on Qt Widgets, on X11 and Wayland, on the shared core.
//  [X] Windows and controls built from the layout tables, one class per control kind (controls.h)
//  [X] Events bound from the tables: clicks, timers, a press on a label, creation and size changes
//  [X] Timers on the core's grid of a suspend-aware clock, woken by precise single-shot QTimers
//  [X] The font dialog with a colour, modal, Chinese where Qt's translations are installed
//  [X] Texts as GB18030 through Qt's ICU-backed converters: nothing typed is lost
//  [X] Scaled with the screen (Qt's device-independent pixels)
//  [ ] Window placement is the window manager's; no state kept between runs
// Everything runs on the GUI thread.

#include "program/seam/window_layout.h"
#include "runtimes/core/runtime_core.h"

class FontColourDialog;
class QObject;
class QWidget;

class QtWindowRuntime : public RuntimeCore {
public:
    explicit QtWindowRuntime(WindowLayouts layouts);
    ~QtWindowRuntime() override;

    // For tests: the built widget of an open window, one of its controls, and the font dialog while
    // ShowDialog waits on it; null when there is none.
    QWidget* widget(Window window) const;
    QObject* control(ControlRef ref) const;
    FontColourDialog* openDialog(Window window) const;

protected:
    std::unique_ptr<CoreWindow> buildWindow(Window window, const WindowLayout& layout) override;
    std::unique_ptr<CoreControl> buildControl(Window window, CoreWindow& built,
                                              const ControlSpec& row) override;
    std::unique_ptr<TimerWakeUp> makeWakeUp(CoreWindow& built, std::function<void()> woke) override;
    void runLoop() override;
    void quitLoop() override;
    std::optional<LabelLook> runFontDialog(Window window, CoreControl& dialog,
                                           const LabelLook& start) override;
};
