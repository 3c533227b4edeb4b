#pragma once
// A window of the program as a framed panel on the page: its title bar (which moves it, and closes it
// unless it is the start-up window: the page itself is the program, and closing the tab ends it), its
// client area at the table's place and size in CSS pixels, resizable with the browser's own grip when
// the table says so. A window opened from another opens beside it, where it leaves it in sight, or
// where the user last left it; a check box's caption is fitted to its rectangle once the page has laid
// the window out. Maximised is full screen through the Fullscreen API, or the whole page where the
// browser refuses. A window shown to an audience keeps the screen awake while it is shown and hides
// the pointer over the maximised line after 3 s without movement. One that stays in front of the
// lesson opens, of normal size, in a window of its own in front of every other where the browser has
// Document Picture-in-Picture; closing that window is closing it by its frame.
// A window that the page already holds (countdown.html carries its start-up window's markup) is taken
// over as it stands, its elements found by their names; only what is missing is built.

#include "program/seam/window_layout.h"
#include "runtimes/core/core_control.h"

#include <emscripten/val.h>

class RuntimeCore;

class WebWindow : public CoreWindow {
public:
    // `opener` is the panel of the window it opens from, which it opens beside; undefined for the
    // start-up window, which opens at its table's place.
    WebWindow(RuntimeCore& core, Window window, const WindowLayout& layout, bool closable,
              emscripten::val opener);
    ~WebWindow() override;

    void show() override;
    void hide() override;
    ClientSize clientSize() const override;
    std::int32_t state() const override { return m_state; }
    void setState(std::int32_t state) override;

    // Where the controls go.
    emscripten::val client() const { return m_client; }
    emscripten::val panel() const { return m_panel; }

private:
    void applyState();
    // Puts a maximised panel back to its size; nothing when it was not maximised.
    void leaveMaximised();
    // Takes the panel back into the page from its window of its own; nothing when it is in the page.
    void leaveFront();

    const WindowLayout& m_layout;
    emscripten::val m_opener;
    emscripten::val m_panel = emscripten::val::undefined();
    emscripten::val m_client = emscripten::val::undefined();
    emscripten::val m_sizeWatch = emscripten::val::undefined();
    // What puts the panel back from full screen or from filling the page, while it is maximised.
    emscripten::val m_restore = emscripten::val::undefined();
    // What takes the panel back from its window in front of every other, while it is there.
    emscripten::val m_inFront = emscripten::val::undefined();
    int m_resizedId = 0;
    int m_closedId = 0;
    int m_leftFullScreenId = 0;
    std::int32_t m_state = NormalState;
    bool m_shown = false;
};
