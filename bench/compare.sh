#!/usr/bin/env bash
# Two commits side by side: is HEAD slower than BASE anywhere a person would notice? Builds both, each
# from its own copy of the sources in its own folders, then measures them alternated in one run, so
# that the machine's load falls on both alike:
#   - countdown.html's start in Chromium, Firefox and WebKit (first contentful paint, ready for input,
#     window-ready) and the whole browser's CPU while counting (bench/web/compare_pages.py);
#   - the Qt program's start, window mapped and first frame painted (bench/desktop_benchmarks.sh);
#   - countdown.exe's start under Wine, where MinGW-w64 and Wine are installed
#     (bench/windows/start_rounds.sh).
# Prints each figure's medians, the ratio HEAD/BASE, and which figures are slower by more than their
# spread (bench/compare_table.py), with the load average seen. Not part of the test run.
#
#   bench/compare.sh BASE [HEAD] [--rounds 15] [--cpu-seconds 20] [--cpu-rounds 4]
#                    [--engines chromium,firefox,webkit] [--skip web,qt,windows]
#
# HEAD defaults to the commit checked out. Builds are kept in build-compare/COMMIT/ (COMPARE_BUILD
# names another folder) and reused. With 15 rounds and four spans of 20 s of counting in each engine, about
# a quarter of an hour once built on a quiet machine. Two spans are too few: the counting of one page moves
# by a third or more from span to span.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

rounds=15 cpu_seconds=20 cpu_rounds=4 engines=chromium,firefox,webkit skip="" commits=()
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --cpu-seconds) cpu_seconds=$2; shift 2 ;;
    --cpu-rounds) cpu_rounds=$2; shift 2 ;;
    --engines) engines=$2; shift 2 ;;
    --skip) skip=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) commits+=("$1"); shift ;;
    esac
done
[ ${#commits[@]} -ge 1 ] && [ ${#commits[@]} -le 2 ] || { echo "usage: bench/compare.sh BASE [HEAD] [options]" >&2; exit 2; }
skipped() { [[ ",$skip," == *",$1,"* ]]; }
step="naming the commits"
trap 'status=$?; [ $status -eq 0 ] || echo "== compare: FAILED while $step" >&2' EXIT
base=$(git rev-parse --verify --short=12 "${commits[0]}^{commit}")
head=$(git rev-parse --verify --short=12 "${commits[1]:-HEAD}^{commit}")
out=${COMPARE_BUILD:-build-compare}
mkdir -p "$out"
out=$(cd "$out" && pwd)
results=$out/results-$base-$head
rm -rf "$results"
mkdir -p "$results"

# Each commit's sources, as committed, in their own folder.
for commit in "$base" "$head"; do
    if [ ! -f "$out/$commit/source/CMakeLists.txt" ]; then
        step="taking the sources of $commit"
        mkdir -p "$out/$commit/source"
        git archive "$commit" | tar -x -C "$out/$commit/source"
    fi
done

# cmake_build COMMIT KIND TARGET...: configures (once) and builds the targets in COMMIT's KIND folder.
cmake_build() {
    local commit=$1 kind=$2
    shift 2
    local tree=$out/$commit/$kind
    step="building $commit for $kind (log: $tree.log)"
    echo "== compare: building $commit for $kind" >&2
    {
        if [ ! -f "$tree/CMakeCache.txt" ]; then
            case $kind in
            web) emcmake cmake -S "$out/$commit/source" -B "$tree" -DCMAKE_BUILD_TYPE=MinSizeRel \
                    -DCOUNTDOWN_TESTS=OFF -DCOUNTDOWN_BENCHMARKS=OFF ;;
            qt) cmake -S "$out/$commit/source" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCOUNTDOWN_TESTS=OFF \
                    -DCOUNTDOWN_BENCHMARKS=ON ;;
            windows) cmake -S "$out/$commit/source" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCOUNTDOWN_TESTS=OFF \
                    -DCOUNTDOWN_BENCHMARKS=ON -DCMAKE_TOOLCHAIN_FILE="$out/$commit/source/cmake/mingw-w64-x86_64.cmake" ;;
            esac
        fi
        cmake --build "$tree" -j2 --target "$@"
    } >"$tree.log" 2>&1
}
# The one file named NAME that a build made (the trees moved between commits).
built() { # folder name
    local found
    found=$(find "$1" -name "$2" -type f -not -path '*/CMakeFiles/*' | head -n 1)
    [ -n "$found" ] || { echo "== compare: no $2 in $1" >&2; return 1; }
    echo "$found"
}

tables=()
if ! skipped web; then
    . scripts/lib/emscripten.sh
    for commit in "$base" "$head"; do cmake_build "$commit" web countdown_pages; done
    base_page=$(built "$out/$base/web" countdown.html)
    head_page=$(built "$out/$head/web" countdown.html)
    for side in base head; do
        page=${side}_page
        echo "$side countdown.html: $(stat -c %s "${!page}") bytes" >>"$results/sizes"
    done
    step="measuring the page"
    /usr/bin/python3 bench/web/compare_pages.py "$base_page" "$head_page" "$results/web.json" --rounds "$rounds" \
        --cpu-seconds "$cpu_seconds" --cpu-rounds "$cpu_rounds" --engines "$engines" >&2
    tables+=(--web "$results/web.json")
fi

if ! skipped qt; then
    for commit in "$base" "$head"; do cmake_build "$commit" qt countdown; done
    cmake_build "$head" qt map_watch floor_window layout_points
    step="measuring the Qt program's start"
    echo "== compare: the Qt program's start, $rounds alternated rounds" >&2
    mkdir -p "$results/qt"
    DESKTOP_BENCHMARKS_KEEP=$results/qt bench/desktop_benchmarks.sh "$out/$head/qt" "$rounds" startup \
        "$(built "$out/$base/qt" countdown)" >"$results/qt.md"
    tables+=(--qt "$results/qt/rounds.other0" "$results/qt/rounds.countdown")
fi

if ! skipped windows && command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then
    cmake_build "$base" windows countdown
    cmake_build "$head" windows countdown start_time hand_written hand_written_icon
    base_exe=$(built "$out/$base/windows" countdown.exe)
    step="measuring countdown.exe's start under Wine"
    echo "== compare: countdown.exe's start under Wine, $rounds alternated rounds" >&2
    START_ROUNDS_KEEP=$results/windows bench/windows/start_rounds.sh "$out/$head/windows" "$rounds" "$base_exe" >&2
    tables+=(--windows "$results/windows" "$base_exe" "$out/$head/windows/countdown.exe")
fi

step="writing the table"
{
    echo "BASE $base, HEAD $head; load average at the end $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
    [ -f "$results/sizes" ] && sed 's/^/    /' "$results/sizes"
    echo
    /usr/bin/python3 bench/compare_table.py "${tables[@]}"
} | tee "$results/table.md"
