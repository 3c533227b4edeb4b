#!/usr/bin/env bash
# Start-up, memory and CPU of the real countdown binary under Xvfb, side by side with a bare Qt 6
# window program (the toolkit's floor). Prints a Markdown table. Takes about three minutes.
#   bench/desktop_benchmarks.sh [build directory, default build-test] [start-up runs, default 9]
set -euo pipefail
build=${1:-build-test}
runs=${2:-9}
countdown=$build/countdown
floor=$build/bench/floor_window
watch=$build/bench/map_watch

x_session_name=desktop_benchmarks
source "$(dirname "$0")/../scripts/lib/x_session.sh"
x_load_points "$build/layout_points"
# No window manager: the start-up timings watch the program's own window being mapped.
x_session_start 1280x800 bare
export QT_QPA_PLATFORM=xcb

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
# Time on a CPU, all threads, from the scheduler's own nanosecond account.
cpu_ms() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.1f", ns / 1e6 }'; }

startup() { # program field: 2 = window mapped, 3 = first frame painted; medians of the runs
    for _ in $(seq "$runs"); do
        read -r pid mapped painted < <("$watch" "$1")
        echo "$mapped $painted"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        sleep 0.3
    done >"$2"
}
startup "$floor" /tmp/floor.start
startup "$countdown" /tmp/countdown.start
floor_start=$(cut -d' ' -f1 /tmp/floor.start | median)
countdown_start=$(cut -d' ' -f1 /tmp/countdown.start | median)
floor_paint=$(cut -d' ' -f2 /tmp/floor.start | median)
countdown_paint=$(cut -d' ' -f2 /tmp/countdown.start | median)

# Memory at one second, and after sixty seconds; the countdown counts down with its window open while
# the floor rewrites its label once a second.
x_start_program "$floor" tick >/dev/null 2>&1
floor_pid=$x_program
sleep 1
floor_rss_1=$(rss_kb "$floor_pid")

x_start_program "$countdown" >/dev/null 2>&1
program=$x_program
sleep 1
rss_1=$(rss_kb "$program")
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

awk -v fp="$floor_paint" -v cp="$countdown_paint" -v rp="$rss_press" -v fs="$floor_start" -v cs="$countdown_start" -v fr1="$floor_rss_1" -v r1="$rss_1" -v fr61="$floor_rss_61" \
    -v r61="$rss_61" -v c0="$cpu_start" -v c1="$cpu_end" -v f0="$floor_cpu_start" -v f1="$floor_cpu_end" -v runs="$runs" -v windows="$windows" 'BEGIN {
    printf "| measure | countdown | bare Qt window | ratio | goal |\n|---|---|---|---|---|\n"
    printf "| start-up to window mapped, median of %d | %.1f ms | %.1f ms | %.2f | at most 1.3 |\n", runs, cs, fs, cs / fs
    printf "| start-up to first frame painted, median of %d | %.1f ms | %.1f ms | %.2f | at most 1.3 |\n", runs, cp, fp, cp / fp
    printf "| resident size 1 s after start | %d KB | %d KB | %.2f | at most 1.2 |\n", r1, fr1, r1 / fr1
    printf "| resident size 1 s after pressing 设置 (countdown window open) | %d KB | | | |\n", rp
    printf "| resident size after 60 s more of countdown (%d windows shown) | %d KB | %d KB | %.2f | |\n", windows, r61, fr61, r61 / fr61
    printf "| growth over those 60 s | %d KB | %d KB | | under 256 KB |\n", r61 - rp, fr61 - fr1
    printf "| CPU time for 60 s of countdown (floor: its label rewritten once a second) | %.1f ms | %.1f ms | %.2f | under 60 ms |\n", c1 - c0, f1 - f0, (c1 - c0) / (f1 - f0)
}'
