#include "program/program_windows.h"

#include "program/countdown_window/countdown_window.h"
#include "program/settings_window/settings_window.h"

WindowLayouts ProgramWindows()
{
    return WindowLayouts(SettingsWindowLayout, CountdownWindowLayout);
}
