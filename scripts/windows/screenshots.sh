#!/usr/bin/env bash
# Regenerates the Windows screenshots in docs/ from countdown.exe under Wine: the settings window filled
# in, the countdown running, the font dialog, in Wine's own window frames, and the countdown in front of
# a full-screen slide show that holds the keyboard. At a scale other than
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
    # The poser leaves the program running, and for the slide show runs on itself until Wine is ended.
    wine "$build/tests/windows/pose_countdown.exe" "$countdown" "$1" "$(winepath -w "$rect_file")" \
        </dev/null >/dev/null 2>&1 &
    wait_for 60 test -s "$rect_file"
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
# Without a window manager, Wine's own X11 picture stacks the windows that are not topmost by the X
# server's order, not by Windows' (the settings window showed over the slide show); on a virtual
# desktop of the screen's size Wine draws its windows in Windows' own order. Every program started
# while the prefix names one opens there; the tests share the prefix, so the name goes however this
# script ends.
step="naming a virtual desktop for the slide show"
explorer_key='HKCU\Software\Wine\Explorer'
trap 'status=$?; wine reg delete "$explorer_key" /v Desktop /f </dev/null >/dev/null 2>&1; (exit $status); wine_session_end' EXIT
wine reg add "$explorer_key\\Desktops" /v lesson /d "$size" /f </dev/null >/dev/null 2>&1
wine reg add "$explorer_key" /v Desktop /d lesson /f </dev/null >/dev/null 2>&1
shoot slideshow windows-over-slideshow.png
step="done"
echo "screenshots written to $folder/windows-*$suffix.png"
