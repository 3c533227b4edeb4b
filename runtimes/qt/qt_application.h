#pragma once
// What the program asks of the Qt application before its first window: the run time, not the last
// window closed, decides when the program ends, and Qt's own dialogs (the font and colour choosers)
// speak Chinese where Qt's translations are installed. main, the widget tests and the benchmarks all
// start this way.

void PrepareApplication();
