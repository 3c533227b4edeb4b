#pragma once
// Gives the keyboard back, on X11, to the window that had it before a press on a window that leaves the
// keyboard alone (window_stacking.h). The window manager gives a window the keyboard when it is
// clicked, and again when a dialog over it closes; a slide show's clicker would then no longer turn the
// slides. While such a window is shown, the run time follows which other window had the keyboard last
// (the root window's _NET_ACTIVE_WINDOW), and once the font dialog that the press opened has closed it
// asks the window manager to activate that one again. Where the desktop is not X11 nothing is followed
// and nothing is given back.

#include <cstdint>

class QWidget;

// The window that had the keyboard, as the X server names it; 0 for none.
using KeyboardOwner = std::uint32_t;

// From now on, the keyboard's owner other than this window and the dialogs over it is followed, until
// the program ends. The first call starts following; each later one only adds its window.
void FollowKeyboardOwnerBeside(QWidget& window);

// The window that had the keyboard last, other than the followed windows and the dialogs over them.
KeyboardOwner LastKeyboardOwner();

// Asks the window manager to give the keyboard to the owner, if it is still shown.
void GiveKeyboardBackTo(KeyboardOwner owner);
