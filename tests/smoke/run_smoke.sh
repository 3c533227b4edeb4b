#!/usr/bin/env bash
# The real program under Xvfb with a window manager: the settings window appears, a press on 设置
# opens the countdown window, and closing the settings window as its close button does ends the
# process with 0. Any step that fails ends everything the test started and says which step it was.
#   tests/smoke/run_smoke.sh BINARY LAYOUT_POINTS
set -euo pipefail
binary=$1
x_session_name=smoke
source "$(dirname "$0")/../../scripts/lib/x_session.sh"

x_load_points "$2"
x_session_start 1280x800
# Two seconds to count, then a press on 设置.
x_start_and_press "$binary" -- 编辑框_秒=2
program=$x_program

x_close "$x_settings"
wait_for 30 eval '! kill -0 "$program" 2>/dev/null' ||
    x_fail "the program did not end within 30 s of its settings window closing"
wait "$program" && code=0 || code=$?
[ "$code" -eq 0 ] || x_fail "the program ended with exit code $code"
echo "smoke: the settings window opened, counted and closed with exit code 0"
