#!/usr/bin/env bash
# Start-up, memory and CPU of the real countdown binary under Xvfb, side by side with a bare Qt 6
# window program (the toolkit's floor). Prints a Markdown table with each figure's ratio to the floor.
# The start-up rounds alternate the two programs, so that both see the same load on a shared machine;
# fewer than 15 rounds swing the ratios by about 0.3. Takes about two minutes, and one more for the
# CPU figure unless "startup" is given. More programs (another build's countdown) join the start-up
# rounds when named after "startup"; with DESKTOP_BENCHMARKS_KEEP=FOLDER each program's rounds are kept
# there, one file a program ("mapped painted resident" a line), for bench/compare.sh.
#   bench/desktop_benchmarks.sh [build directory, default build-test] [rounds, default 25] [startup [program...]]
set -euo pipefail
# A desktop session has a session bus. Without one, each start of a Qt program would launch a bus
# (dbus-launch) for its accessibility bridge and time that too; so both run on a private bus.
if [ -z "${DESKTOP_BENCHMARKS_BUS:-}" ]; then
    DESKTOP_BENCHMARKS_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
build=${1:-build-test}
runs=${2:-25}
only_startup=${3:-}
others=("${@:4}")
countdown=$build/countdown
floor=$build/bench/floor_window
watch=$build/bench/map_watch

x_session_name=desktop_benchmarks
source "$(dirname "$0")/../scripts/lib/x_session.sh"
x_load_points "$build/layout_points"
# No window manager: the start-up timings watch the program's own window being mapped.
x_session_start 1280x800 bare
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$x_session_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
# Time on a CPU, all threads, from the scheduler's own nanosecond account.
cpu_ms() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.1f", ns / 1e6 }'; }

# One start: appends "mapped painted resident" (ms, ms, KB one second after start) to a file.
start_once() { # program file
    local pid mapped painted
    read -r pid mapped painted < <("$watch" "$1")
    x_session_track "$pid"
    sleep "$(awk -v p="$painted" 'BEGIN { s = 1 - p / 1000; print (s > 0) ? s : 0 }')"
    echo "$mapped $painted $(rss_kb "$pid")" >>"$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sleep 0.3
}
rounds=$x_session_dir/rounds
# Each round in the other order from the one before, so that no program always starts just after
# another has ended.
programs=("$countdown" "$floor" "${others[@]}")
files=(countdown floor)
for i in "${!others[@]}"; do files+=("other$i"); done
for round in $(seq "$runs"); do
    order=("${!programs[@]}")
    if ((round % 2 == 0)); then
        order=($(printf '%s\n' "${order[@]}" | tac))
    fi
    for i in "${order[@]}"; do start_once "${programs[$i]}" "$rounds.${files[$i]}"; done
done
if [ -n "${DESKTOP_BENCHMARKS_KEEP:-}" ]; then
    cp "$rounds".* "$DESKTOP_BENCHMARKS_KEEP"/
fi
load=$(cut -d' ' -f1-3 /proc/loadavg)
column_median() { cut -d' ' -f"$1" "$rounds.$2" | median; } # field program
countdown_start=$(column_median 1 countdown)
floor_start=$(column_median 1 floor)
countdown_paint=$(column_median 2 countdown)
floor_paint=$(column_median 2 floor)
rss_1=$(column_median 3 countdown)
floor_rss_1=$(column_median 3 floor)

startup_rows() {
    awk -v fp="$floor_paint" -v cp="$countdown_paint" -v fs="$floor_start" -v cs="$countdown_start" \
        -v fr1="$floor_rss_1" -v r1="$rss_1" -v runs="$runs" -v load="$load" 'BEGIN {
        printf "| measure (medians of %d alternated rounds; load %s) | countdown | bare Qt window | ratio | goal |\n", runs, load
        printf "|---|---|---|---|---|\n"
        printf "| start-up to first frame painted | %.1f ms | %.1f ms | %.2f | at most 1.2 |\n", cp, fp, cp / fp
        printf "| start-up to window mapped | %.1f ms | %.1f ms | %.2f | at most 1.3 |\n", cs, fs, cs / fs
        printf "| resident size 1 s after start | %d KB | %d KB | %.2f | at most 1.15 |\n", r1, fr1, r1 / fr1
    }'
    for i in "${!others[@]}"; do
        echo "| ${others[$i]}: first frame painted, window mapped | $(column_median 2 "other$i") ms, $(column_median 1 "other$i") ms | | | |"
    done
}
if [ "$only_startup" = startup ]; then
    startup_rows
    exit 0
fi

# Memory at one second, and after sixty seconds; the countdown counts down with its window open while
# the floor rewrites its label once a second.
x_start_program "$floor" tick >/dev/null 2>&1
floor_pid=$x_program
sleep 1
floor_rss_tick=$(rss_kb "$floor_pid")

x_start_program "$countdown" >/dev/null 2>&1
program=$x_program
x_wait_windows "$program" 1 40 "the settings window did not appear"
x_settings=$(x_first_window "$program")
x_focus "$x_settings"
x_fill 编辑框_分=5
x_press_start
sleep 1
rss_press=$(rss_kb "$program")
cpu_start=$(cpu_ms "$program")
floor_cpu_start=$(cpu_ms "$floor_pid")
sleep 60
cpu_end=$(cpu_ms "$program")
floor_cpu_end=$(cpu_ms "$floor_pid")
rss_61=$(rss_kb "$program")
floor_rss_61=$(rss_kb "$floor_pid")
windows=$(x_visible_windows "$program" | wc -l)

startup_rows
awk -v rp="$rss_press" -v ft="$floor_rss_tick" -v fr61="$floor_rss_61" -v r61="$rss_61" -v c0="$cpu_start" \
    -v c1="$cpu_end" -v f0="$floor_cpu_start" -v f1="$floor_cpu_end" -v windows="$windows" 'BEGIN {
    printf "| resident size 1 s after pressing 设置 (countdown window open) | %d KB | | | |\n", rp
    printf "| resident size after 60 s more of countdown (%d windows shown) | %d KB | %d KB | %.2f | |\n", windows, r61, fr61, r61 / fr61
    printf "| growth over those 60 s | %d KB | %d KB | | under 256 KB |\n", r61 - rp, fr61 - ft
    printf "| CPU time for 60 s of countdown (floor: its label rewritten once a second) | %.1f ms | %.1f ms | %.2f | under 60 ms |\n", c1 - c0, f1 - f0, (c1 - c0) / (f1 - f0)
}'
