#pragma once
// Every call from the run time into the page's script, typed: one function per thing that only script
// does, grouped by the script file that does it. Elements cross as handles; what the run time must
// call back later (putting a window back to its size, taking a box's written text) comes back as a
// function object that it keeps.

#include <emscripten/val.h>

// The event queue and the timers (page_events.js).
void PagePost(int id);
// Posts `id` once after `ms`, replacing the wake-up asked for before under the same id; none when
// `ms` is negative.
void PageWakeAfter(int id, int ms);
void PageDropWakeUp(int id);
// Posts `id` on each `type` event of the element, with the pointer's place in it and the keys held.
void PageListen(const emscripten::val& element, const char* type, int id);

// The windows (page_windows.js).
void PageMakeMovable(const emscripten::val& panel, const emscripten::val& bar);
void PageRaise(const emscripten::val& panel);
// `opener` is the panel it opens from, or undefined.
void PagePlaceBeside(const emscripten::val& panel, const emscripten::val& opener);
// Down to the core's smallest caption (window_policies.h).
void PageFitCaptions(const emscripten::val& client);
// Posts `id` whenever the client area's size changes; returns the observer, to disconnect.
emscripten::val PageWatchSize(const emscripten::val& client, int id);
void PageWindowShown();

// A window in front of an audience (page_presentation.js).
// Posts `id` when the user leaves full screen; returns the function that puts the panel back.
emscripten::val PageMaximise(const emscripten::val& panel, int id);
void PageKeepAwake(int id, bool on);
// After the core's idle delay (window_policies.h).
void PageHideIdlePointer(const emscripten::val& panel);

// The countdown window in a window of its own, in front of every other (page_picture_in_picture.js).
// Moves the panel there, within the press that opened it; posts `resizedId` on each size change and
// `closedId` when the user closes that window. Returns the function that takes the panel back and
// closes the window, or undefined where the browser keeps the panel in the tab.
emscripten::val PageShowInFront(const emscripten::val& panel, int width, int height, int resizedId,
                                int closedId);
// Grows the window of its own to hold the font dialog opened in it.
void PageFitDialog(const emscripten::val& dialog);

// The boxes (page_input.js).
// Calls countdownBoxEdited(id) on every change of the box's text.
void PageReportEdits(const emscripten::val& box, int id);
// Returns the function to call once the run time has written the box's text.
emscripten::val PageFilterNumbers(const emscripten::val& box);

// The font dialog's faces (page_fonts.js), the core's stand-ins for 黑体 first where the machine's are not
// listed: posts `id` once listed; PageListedFaces then has them.
void PageListFaces(int id);
emscripten::val PageListedFaces();
