#!/usr/bin/env bash
# A long run of countdown.exe under Wine: an hour's countdown left running, its private bytes and
# handle counts printed at the start, every five minutes and at the end. Not part of the test run.
# Wine's GetGuiResources reports 0 GDI and USER objects; the run time's own count of what it holds is
# checked by classroom_test.
#   bench/windows/long_run.sh [build folder, default build-windows] [minutes, default 30]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
minutes=${2:-30}
source scripts/windows/wine_session.sh
wine_session_start "$build"
step="running countdown.exe for $minutes minutes"
echo "== windows: $step"
wine "$build/bench/windows/long_run.exe" "$(winepath -w "$build/countdown.exe" 2>/dev/null)" "$minutes" </dev/null
step="done"
