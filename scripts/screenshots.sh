#!/usr/bin/env bash
# Regenerates the README's screenshots from the real program under Xvfb: the settings window filled
# in, the countdown running beside it, and the full-screen countdown.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/countdown}
out=docs
mkdir -p "$out"
if [ -z "${SHOTS_INSIDE_XVFB:-}" ]; then
    env SHOTS_INSIDE_XVFB=normal xvfb-run -a -s "-screen 0 1024x640x24" "$0" "$@"
    env SHOTS_INSIDE_XVFB=scale2 xvfb-run -a -s "-screen 0 1280x1280x24" "$0" "$@"
    echo "screenshots written to $out/"
    exit 0
fi
openbox >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
sleep 0.5 # let the window manager take the screen before the first window comes

type_at() { # window x y text
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
    xdotool type --delay 80 "$4"
    # xdotool remaps a key for each Chinese character; let the last one land before moving on.
    sleep 1
}

shoot() { # full-screen? file
    "$binary" >/dev/null 2>&1 &
    local program=$! settings=""
    for _ in $(seq 100); do
        settings=$(xdotool search --name '^倒计时设置$' 2>/dev/null | head -1) && [ -n "$settings" ] && break
        sleep 0.1
    done
    xdotool windowactivate --sync "$settings" 2>/dev/null || xdotool windowfocus --sync "$settings"
    # A first click on empty space, which the window manager takes to give the window the focus.
    xdotool mousemove --window "$settings" 150 515 click 1
    sleep 0.5
    type_at "$settings" 130 158 "1"
    type_at "$settings" 200 158 "2"
    type_at "$settings" 100 240 "距离下课还有"
    type_at "$settings" 100 345 "，请抓紧时间"
    if [ "$1" = full ]; then
        xdotool mousemove --window "$settings" 30 28 click 1
        sleep 0.3
    fi
    [ "$1" = settings ] && import -window root -crop 300x570+45+45 +repage "$out/settings.png"
    xdotool mousemove --window "$settings" 225 47 click 1
    sleep 2.6
    case $1 in
    window) import -window root -crop 500x470+0+0 +repage "$out/countdown.png" ;;
    full) import -window root -resize 50% "$out/fullscreen.png" ;;
    esac
    kill "$program"
    wait "$program" 2>/dev/null || true
}

if [ "$SHOTS_INSIDE_XVFB" = normal ]; then
    shoot settings
    shoot window
    shoot full
else
    # The settings window at twice the size, as on a high-DPI screen.
    QT_SCALE_FACTOR=2 "$binary" >/dev/null 2>&1 &
    program=$!
    sleep 3
    import -window root -crop 560x1090+92+92 +repage "$out/settings-scale2.png"
    kill "$program"
fi
