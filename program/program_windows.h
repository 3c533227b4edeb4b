#pragma once
// The program's windows with their layout tables: the one place that lists them, for main and for the
// tests to hand to a run time.

#include "program/seam/window_layout.h"

WindowLayouts ProgramWindows();
