#pragma once
// How a window shown to an audience stacks among the desktop's other windows, said once for every run
// time. A small countdown of normal size sits in front of the lesson (a slide show full screen on the
// one screen most rooms have) and takes nothing from it: it stays above every ordinary window, and
// nothing it does by itself (opening beside the settings window, a refresh, zero, the end text) moves
// the keyboard to it, so the presenter's clicker goes on turning the slides. A click on its line opens
// the font dialog, which has the keyboard while it is open; once it closes, the run time hands the
// keyboard back where the system lets a program do so. Maximised, it is the room's whole picture and an
// ordinary window, which the presenter can still bring another window in front of. Every other window
// is ordinary.

#include "program/seam/window_layout.h"

// True while the window, in the given state, is to stay in front of every ordinary window.
constexpr bool StaysInFront(const Presentation& presentation, bool maximised)
{
    return presentation.staysInFrontOfLesson && !maximised;
}

// True when the window takes the keyboard from whichever window has it by nothing it does itself: it
// opens of normal size without it, its refreshes and its end take none, a press on its line opens the
// font dialog without moving it, and where the system lets a program hand the keyboard on, it goes
// back once that dialog closes. Opened maximised, it is the room's whole picture and opens with the
// keyboard, as any window the user's press opens.
constexpr bool LeavesKeyboardAlone(const Presentation& presentation)
{
    return presentation.staysInFrontOfLesson;
}
