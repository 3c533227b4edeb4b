#!/usr/bin/env bash
# A long run of countdown.exe under Wine: an hour's countdown left running, its private bytes and
# handle counts printed at the start, every five minutes and at the end. Not part of the test run.
# Wine reports some of the Windows figures as 0 (GetGuiResources always), so each line also has what
# Linux sees of the same process: its private resident memory (RssAnon) and its open descriptors. The
# run time's own count of the GDI objects it holds is checked by classroom_test.
#   bench/windows/long_run.sh [build folder, default build-windows] [minutes, default 30]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
minutes=${2:-30}
source scripts/windows/wine_session.sh
wine_session_start "$build"
step="running countdown.exe for $minutes minutes"
echo "== windows: $step"
program=$(winepath -w "$build/countdown.exe" 2>/dev/null)
wine "$build/bench/windows/long_run.exe" "$program" "$minutes" </dev/null 2>/dev/null |
    while IFS= read -r line; do
        pid=""
        for candidate in $(pgrep -f 'countdown\.exe' || true); do
            [ "$(tr -d '\0' <"/proc/$candidate/cmdline" 2>/dev/null)" = "$program" ] && pid=$candidate
        done
        if [ -n "$pid" ]; then
            private=$(sed -n 's/^RssAnon:\s*//p' "/proc/$pid/status")
            descriptors=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
            line="$line; Linux: private resident $private, descriptors $descriptors"
        fi
        echo "$line"
    done
step="done"
