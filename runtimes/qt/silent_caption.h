#pragma once
// A widget that only draws a caption that another control already speaks, such as the wrapped caption
// beside a check box, is left nameless for screen readers, so that each option is met once: as the
// check box, with its caption for a name.

class QWidget;

// Before the widget has a name or text: the accessibility layer keeps the first interface it makes.
void SilenceForScreenReaders(QWidget& widget);
