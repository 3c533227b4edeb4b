#!/usr/bin/env bash
# Regenerates the Windows screenshots in docs/ from countdown.exe under Wine: the settings window filled
# in, the countdown running, and the font dialog, in Wine's own window frames. At a scale other than
# 96 DPI (192 is a 4K board at 200 %) the shots go to files named for it, taken in a Wine prefix of
# their own, so that the tests' prefix keeps 96 DPI.
#   scripts/windows/screenshots.sh [build folder, default build-windows] [DPI, default 96] [folder, default docs]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
dpi=${2:-96}
folder=${3:-docs}
suffix="" size=1024x700
if [ "$dpi" != 96 ]; then
    suffix="-${dpi}dpi" size=1800x1300
    export WINE_SESSION_PREFIX="$PWD/$build/wineprefix-${dpi}dpi"
fi
mkdir -p "$folder"
source scripts/windows/wine_session.sh
wine_session_start "$build" "$size"
if [ "$dpi" != 96 ]; then
    step="setting the scale to $dpi DPI"
    # Read when Wine starts: the running server goes, and the next program starts at the new scale.
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    wineserver -k
    wineserver -w
    wineserver -p </dev/null >/dev/null 2>&1
fi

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
    import -window root -crop "$rect" +repage "$folder/${2%.png}$suffix.png"
    wineserver -k
    wineserver -w
    wineserver -p </dev/null >/dev/null 2>&1
}
shoot settings windows-settings.png
shoot countdown windows-countdown.png
shoot dialog windows-font-dialog.png
step="done"
echo "screenshots written to $folder/windows-*$suffix.png"
