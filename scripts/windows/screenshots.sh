#!/usr/bin/env bash
# Regenerates the Windows screenshots in docs/ from countdown.exe under Wine: the settings window filled
# in, the countdown running, and the font dialog, in Wine's own window frames.
#   scripts/windows/screenshots.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
source scripts/windows/wine_session.sh
wine_session_start "$build" 1024x700

countdown=$(winepath -w "$build/countdown.exe" 2>/dev/null)
shoot() { # stage file
    step="photographing $1"
    local rect_file="$wine_session_dir/rectangle.txt" rect
    rm -f "$rect_file"
    wine "$build/tests/windows/pose_countdown.exe" "$countdown" "$1" "$(winepath -w "$rect_file")" \
        </dev/null >/dev/null 2>&1
    rect=$(cat "$rect_file")
    # The last refresh and the dialog's lists paint before the shot.
    sleep 1
    import -window root -crop "$rect" +repage "docs/$2"
    wineserver -k
    wineserver -w
    wineserver -p </dev/null >/dev/null 2>&1
}
shoot settings windows-settings.png
shoot countdown windows-countdown.png
shoot dialog windows-font-dialog.png
step="done"
echo "screenshots written to docs/windows-*.png"
