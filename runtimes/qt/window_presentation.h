#pragma once
// What the run time does for a window shown to an audience, as its layout's Presentation asks: the
// screen it opens on, how it stacks and whether it takes the keyboard, the display kept awake and the
// pointer hidden while it is idle. Hooks in the window's opening: before its creation handler, when that
// handler maximises it, just before it is shown, and once it is shown.

#include "program/seam/window_layout.h"

#include <Qt>

class QWidget;

// Before the creation handler runs, so that a window maximised there is maximised on its own screen,
// and shown as it is to be shown.
void PresentBeforeCreation(QWidget& window, const WindowLayout& layout, const QWidget* startupWindow);

// Maximised before it is first shown: in front of an audience, on another screen than the start-up
// window's where there is one. Returns the state to show it in: maximised, or full screen where only
// full screen takes another output (Wayland).
Qt::WindowState PresentMaximised(QWidget& window, const WindowLayout& layout, const QWidget* startupWindow);

// Just before the window is first shown, in the state its creation handler left it in.
void PresentBeforeShown(QWidget& window, const WindowLayout& layout);

// Once the window is shown; what it attaches goes with the window.
void PresentWhenShown(QWidget& window, const WindowLayout& layout);
