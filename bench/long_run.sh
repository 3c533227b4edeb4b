#!/usr/bin/env bash
# The real program counting down for ten minutes under Xvfb with its countdown window open: resident
# size at one minute and at ten, and the growth between them (goal: under 256 KB).
#   bench/long_run.sh [build directory, default build-test] [minutes, default 10]
set -euo pipefail
build=${1:-build-test}
minutes=${2:-10}
if [ -z "${LONG_RUN_INSIDE_XVFB:-}" ]; then
    exec env LONG_RUN_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

"$build/countdown" >/dev/null 2>&1 &
program=$!
sleep 1
settings=$(xdotool search --name '^倒计时设置$' | head -1)
xdotool windowfocus --sync "$settings"
xdotool mousemove --window "$settings" 100 158 click 1
xdotool type "1"
xdotool mousemove --window "$settings" 100 240 click 1
xdotool type "Time left: "
xdotool mousemove --window "$settings" 225 47 click 1
sleep 60
first=$(rss_kb "$program")
sleep $((60 * (minutes - 1)))
last=$(rss_kb "$program")
shown=$(xdotool search --onlyvisible --pid "$program" | wc -l)
kill "$program"
echo "| resident size after 1 min | after $minutes min | growth | windows shown |"
echo "|---|---|---|---|"
echo "| $first KB | $last KB | $((last - first)) KB | $shown |"
