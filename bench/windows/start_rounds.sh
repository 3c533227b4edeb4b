#!/usr/bin/env bash
# Start-up of countdown.exe against the same controls written by hand (hand_written.exe), under Wine,
# in alternated rounds so that a slow spell of the machine falls on both alike: from CreateProcess to
# the first visible window, one run of each per round. Not part of the test run.
#   bench/windows/start_rounds.sh [build folder, default build-windows] [rounds, default 15]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
rounds=${2:-15}
source scripts/windows/wine_session.sh
wine_session_start "$build"

step="timing $rounds alternated rounds"
start_time="$build/bench/windows/start_time.exe"
countdown=$(winepath -w "$build/countdown.exe" 2>/dev/null)
hand=$(winepath -w "$build/bench/windows/hand_written.exe" 2>/dev/null)
# One unmeasured start of each first: the prefix's caches are warm for both.
wine "$start_time" "$countdown" 1 </dev/null >/dev/null 2>&1
wine "$start_time" "$hand" 1 </dev/null >/dev/null 2>&1
once() { wine "$start_time" "$1" 1 </dev/null 2>/dev/null | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p'; }
times_countdown=() times_hand=()
for ((round = 0; round < rounds; round++)); do
    times_countdown+=("$(once "$countdown")")
    times_hand+=("$(once "$hand")")
done
python3 - "${times_countdown[*]}" "${times_hand[*]}" <<'PY'
import statistics, sys
countdown = [float(t) for t in sys.argv[1].split()]
hand = [float(t) for t in sys.argv[2].split()]
for name, times in (("countdown.exe", countdown), ("hand_written.exe", hand)):
    print(f"{name:17} median {statistics.median(times):6.1f} ms  min {min(times):6.1f}  max {max(times):6.1f}  over {len(times)} rounds")
print(f"countdown.exe / hand_written.exe, medians: {statistics.median(countdown) / statistics.median(hand):.2f}x")
PY
step="done"
