#!/usr/bin/env bash
# Cross-builds the Windows program and its tests with MinGW-w64 (warnings as errors) and runs them
# through CTest under Wine: on an X server, a Wine prefix and a wineserver of their own, which are
# ended when the run ends, passed or failed. A failure names the step that failed.
#
#   scripts/windows/test.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
jobs=${JOBS:-$(nproc)}

source scripts/windows/wine_session.sh

step="cross-building in $build/"
echo "== windows: $step"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCOUNTDOWN_WERROR=ON -DCOUNTDOWN_TESTS=ON \
    -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$jobs"
wine_session_start "$build"

step="running the Windows tests under Wine"
echo "== windows: $step"
# One at a time: the tests share one Wine prefix, wineserver and X display. A window that one test
# brings to the front would take the keyboard and the pointer from another's, the two-screen test ends
# and starts again the wineserver that the others run on, and the installer test installs into their
# prefix.
ctest --test-dir "$build" --output-on-failure -j1
step="done"
# A test program is one CTest test under Wine; the cases it skipped are named here with their reason.
if grep -q '^\[  SKIPPED \]' "$build/Testing/Temporary/LastTest.log"; then
    echo "== windows: cases skipped, with the reason each gave:"
    grep -B1 '^\[  SKIPPED \]' "$build/Testing/Temporary/LastTest.log" | grep -v '^--$' | sed 's/^/   /'
fi
