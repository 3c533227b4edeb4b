// Prints where to click each control of the settings window, from its layout table: one line per
// control, "name x y" at the middle of its rectangle in client coordinates, and a last line "空白 x y"
// for a point on no control. The scripts that drive the real program read it, so that their clicks
// follow the table.

#include "program/settings_window/settings_window.h"

#include <algorithm>
#include <cstdio>

int main()
{
    const WindowLayout& layout = SettingsWindowLayout;
    int lowest = 0;
    for (const ControlSpec& row : layout.controls) {
        if (row.rect.width == 0)
            continue;
        std::printf("%.*s %d %d\n", static_cast<int>(row.name.size()), row.name.data(),
                    row.rect.left + row.rect.width / 2, row.rect.top + row.rect.height / 2);
        lowest = std::max(lowest, row.rect.top + row.rect.height);
    }
    std::printf("空白 %d %d\n", layout.rect.width / 2, (lowest + layout.rect.height) / 2);
}
