#!/usr/bin/env bash
# The real program counting down for ten minutes under Xvfb with its countdown window open: resident
# size at one minute and at ten, and the growth between them (goal: under 256 KB).
#   bench/long_run.sh [build directory, default build-test] [minutes, default 10]
set -euo pipefail
build=${1:-build-test}
minutes=${2:-10}
x_session_name=long_run
source "$(dirname "$0")/../scripts/lib/x_session.sh"
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

x_load_points "$build/layout_points"
x_session_start 1280x800
x_start_and_press "$build/countdown" -- 编辑框_时=1 "编辑框_前=Time left: "
program=$x_program
sleep 60
first=$(rss_kb "$program")
sleep $((60 * (minutes - 1)))
last=$(rss_kb "$program")
shown=$(x_visible_windows "$program" | wc -l)
echo "| resident size after 1 min | after $minutes min | growth | windows shown |"
echo "|---|---|---|---|"
echo "| $first KB | $last KB | $((last - first)) KB | $shown |"
