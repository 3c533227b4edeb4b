#!/usr/bin/env bash
# Regenerates the README's screenshots from the real program under Xvfb: the settings window filled
# in, the countdown running beside it, and the full-screen countdown.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/countdown}
out=docs
mkdir -p "$out"
if [ -z "${SHOTS_INSIDE_XVFB:-}" ]; then
    exec env SHOTS_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1024x640x24" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

type_at() { # window x y text
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
    xdotool type --delay 60 "$4"
    sleep 0.3
}

shoot() { # full-screen? file
    "$binary" >/dev/null 2>&1 &
    local program=$! settings=""
    for _ in $(seq 100); do
        settings=$(xdotool search --name '^倒计时设置$' 2>/dev/null | head -1) && [ -n "$settings" ] && break
        sleep 0.1
    done
    sleep 0.8
    type_at "$settings" 130 158 "1"
    type_at "$settings" 200 158 "2"
    type_at "$settings" 100 240 "距离下课还有"
    type_at "$settings" 100 345 "，请抓紧时间"
    if [ "$1" = full ]; then
        xdotool mousemove --window "$settings" 30 28 click 1
        sleep 0.3
    fi
    [ "$1" = settings ] && import -window root -crop 300x570+45+45 "$out/settings.png"
    xdotool mousemove --window "$settings" 225 47 click 1
    sleep 2.6
    case $1 in
    window) import -window root -crop 500x470+0+0 "$out/countdown.png" ;;
    full) import -window root -resize 50% "$out/fullscreen.png" ;;
    esac
    kill "$program"
    wait "$program" 2>/dev/null || true
}

shoot settings
shoot window
shoot full
echo "screenshots written to $out/"
