#!/usr/bin/env bash
# Builds the browser program and its tests with Debian's Emscripten (warnings as errors) and runs them
# through CTest: the engine tests and the fake's contract row as WebAssembly under Node.js, the page's
# own contract row and countdown.html end to end in Chromium, Firefox ESR and WebKitGTK.
#
#   scripts/web/test.sh [build folder, default build-web]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-web}
jobs=${JOBS:-$(nproc)}
. scripts/lib/emscripten.sh

# A browser older than the tests can drive is named with the release they need, before the build.
echo "== web: the browsers' releases"
/usr/bin/python3 tests/web/engines.py check

echo "== web: building in $build/ with Emscripten"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DCOUNTDOWN_WERROR=ON \
    -DCOUNTDOWN_TESTS=ON -DCOUNTDOWN_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$jobs"
echo "== web: tests under Node.js and in Chromium, Firefox and WebKit"
# Each browser test has a browser, profile and display of its own, so they run side by side.
ctest --test-dir "$build" --output-on-failure -j"$jobs"
