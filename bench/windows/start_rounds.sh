#!/usr/bin/env bash
# Start-up of countdown.exe against the same controls written by hand (hand_written.exe), under Wine,
# in alternated rounds so that a slow spell of the machine falls on every program alike: from
# CreateProcess to the first visible window, one run of each program per round. hand_written_icon.exe,
# the same with countdown.exe's window icon, shows what the icon costs. More programs (another build's
# countdown.exe) join the rounds when named. With START_ROUNDS_KEEP=FILE every start's time is kept
# there, a line a program ("program ms ms ..."), for bench/compare.sh. Not part of the test run.
#   bench/windows/start_rounds.sh [build folder, default build-windows] [rounds, default 15] [program.exe...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
rounds=${2:-15}
programs=("$build/countdown.exe" "$build/bench/windows/hand_written.exe" "$build/bench/windows/hand_written_icon.exe"
    "${@:3}")
source scripts/windows/wine_session.sh
wine_session_start "$build"

step="timing $rounds alternated rounds"
start_time="$build/bench/windows/start_time.exe"
once() { wine "$start_time" "$(winepath -w "$1" 2>/dev/null)" 1 </dev/null 2>/dev/null | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p'; }
# One unmeasured start of each first: the prefix's caches are warm for all.
for program in "${programs[@]}"; do once "$program" >/dev/null; done
declare -A times
# Each round in the other order from the one before, so that no program always starts just after
# another has ended.
for ((round = 0; round < rounds; round++)); do
    order=("${programs[@]}")
    if ((round % 2)); then
        order=($(printf '%s\n' "${programs[@]}" | tac))
    fi
    for program in "${order[@]}"; do times[$program]+="$(once "$program") "; done
done
for program in "${programs[@]}"; do echo "$program ${times[$program]}"; done >"$wine_session_dir/times"
if [ -n "${START_ROUNDS_KEEP:-}" ]; then
    cp "$wine_session_dir/times" "$START_ROUNDS_KEEP"
fi
python3 - "$wine_session_dir/times" <<'PY'
import statistics, sys
rows = [(line.split()[0], [float(t) for t in line.split()[1:]]) for line in open(sys.argv[1])]
hand = statistics.median(rows[1][1])
for name, times in rows:
    # Also round by round: each start against the hand-written one of its own round, so that a slow
    # spell of the machine, which falls on both, cancels out.
    paired = statistics.median(t / h for t, h in zip(times, rows[1][1]))
    print(f"{name:45} median {statistics.median(times):7.1f} ms  min {min(times):7.1f}  max {max(times):7.1f}"
          f"  {statistics.median(times) / hand:.2f}x hand_written.exe, {paired:.2f}x round by round"
          f"  ({len(times)} rounds)")
PY
step="done"
