#include "app/program_windows.h"

#include "countdown/countdown_window.h"
#include "settings/settings_window.h"

WindowLayouts ProgramWindows()
{
    return WindowLayouts(SettingsWindowLayout, CountdownWindowLayout);
}
