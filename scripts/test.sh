#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test through CTest: once as built for users,
# once more under the address and undefined-behaviour sanitizers, where any report fails the run; then
# the Windows suites under Wine, and the release files built twice, which must come out the same.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs=$(nproc)

echo "== building in build-test/ (a few minutes the first time)…"
cmake -S . -B build-test -DCOUNTDOWN_WERROR=ON -DCOUNTDOWN_TESTS=ON -DCOUNTDOWN_BENCHMARKS=ON >/dev/null
cmake --build build-test -j"$jobs"

echo "== building with the sanitizers in build-sanitize/…"
cmake -S . -B build-sanitize -DCOUNTDOWN_WERROR=ON -DCOUNTDOWN_SANITIZE=ON -DCOUNTDOWN_TESTS=ON -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"

echo "== tests"
ctest --test-dir build-test --output-on-failure -j"$jobs"
echo "== tests under the sanitizers"
# Full stacks for every allocation, so that a suppression names the library function that made it
# even where Qt's own frames hide it from the fast unwinder (see tests/sanitizer/lsan.supp).
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:fast_unwind_on_malloc=0" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== Windows: cross-built with MinGW-w64 and run under Wine"
scripts/windows/test.sh

echo "== In a browser: built with Emscripten, run under Node.js and headless Chromium"
scripts/web/test.sh

echo "== release files: the Windows files and the source archive built twice, compared"
JOBS=$jobs tests/release/reproducible_test.sh
