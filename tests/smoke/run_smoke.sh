#!/usr/bin/env bash
# The real program under Xvfb with a window manager: the settings window appears, a press opens the
# countdown window, and closing the settings window as its close button does ends the process with 0.
set -euo pipefail
binary=$1
if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
    exec env SMOKE_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT

fail() { echo "smoke: $*" >&2; exit 1; }

"$binary" &
program=$!

settings=""
for _ in $(seq 100); do
    settings=$(xdotool search --name '^倒计时设置$' 2>/dev/null | head -1) && [ -n "$settings" ] && break
    sleep 0.1
done
[ -n "$settings" ] || fail "the settings window did not appear"

# Two seconds to count, then a press on 设置 at its place in the window.
xdotool windowactivate --sync "$settings" 2>/dev/null || true
xdotool mousemove --window "$settings" 200 158 click 1
xdotool type --delay 50 "2"
xdotool mousemove --window "$settings" 225 47 click 1
windows_before=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l)
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l)" -gt 1 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l)" -gt 1 ] ||
    fail "no countdown window after pressing 设置 ($windows_before window(s) shown)"

sleep 1.5
wmctrl -c '倒计时设置'
for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
    kill "$program"
    fail "the program did not end when its settings window was closed"
fi
wait "$program" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "smoke: the settings window opened, counted and closed with exit code 0"
