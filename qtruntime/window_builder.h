#pragma once
// Builds a window's Qt widgets from its layout table: every control through the adapter of its kind,
// at its rectangle, in its start state, with its event bound to its handler, chained for the keyboard
// in table order.

#include "shell/window_layout.h"

#include <QPointer>
#include <map>
#include <string>

class RuntimeWindow;

struct BuiltControl {
    ControlKind kind;
    QPointer<QObject> object;
};

struct BuiltWindow {
    QPointer<RuntimeWindow> widget;
    std::map<std::string, BuiltControl, std::less<>> controls;
};

// The window is built hidden, at its stored place and size.
BuiltWindow BuildWindow(const WindowLayout& layout);
