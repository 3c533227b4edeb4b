#pragma once
// The program's run time in a browser page, on the shared core.
//  [X] Windows as framed panels built from the layout tables, at their places in CSS pixels; the
//      countdown window movable, resizable and closable, the start-up window not closable (the tab is)
//  [X] Controls as the page's own elements in the table's focus order, with accessible names
//  [X] The start-up window in the page's markup, written at build time by this same code
//      (page_markup.cpp) and adopted with whatever the user did in it before the program ran
//  [X] Full screen through the Fullscreen API, the whole page where the browser refuses
//  [X] The countdown window of normal size in a window of its own in front of every other (Document
//      Picture-in-Picture) where the browser has it and opens it at the press of 设置; the panel
//      in the tab elsewhere
//  [X] A tap of a finger or a pen on the line as the primary button's press (pointer events)
//  [X] Timers on the core's grid, woken by setTimeout, all woken when a hidden or frozen page shows
//  [X] The font dialog as an HTML <dialog>, modal, waited for in a loop of the page's events
//  [X] The screen kept awake (navigator.wakeLock) while the countdown window is open; the idle
//      pointer hidden over the maximised line
//  [X] GB18030 texts through the browser's TextDecoder and an encoder built from it
//  [ ] No exit: the loop runs as long as the page; closing the tab ends the program
// The loop waits on the page's event queue with Asyncify; every handler runs on that one stack.

#include "runtimes/core/runtime_core.h"

#include <emscripten/val.h>

class WebRuntime : public RuntimeCore {
public:
    explicit WebRuntime(WindowLayouts layouts);
    ~WebRuntime() override;

    // An open window's panel, or undefined; for tests.
    emscripten::val panelOf(Window window) const;
    // Ends the loop as the program's end would, without closing a window; for tests.
    void quitLoop() override { m_quit = true; }

protected:
    std::unique_ptr<CoreWindow> buildWindow(Window window, const WindowLayout& layout) override;
    std::unique_ptr<CoreControl> buildControl(Window window, CoreWindow& built,
                                              const ControlSpec& row) override;
    std::unique_ptr<TimerWakeUp> makeWakeUp(CoreWindow& built, std::function<void()> woke) override;
    void runLoop() override;
    std::optional<LabelLook> runFontDialog(Window window, CoreControl& dialog,
                                           const LabelLook& start) override;

private:
    bool m_quit = false;
};
