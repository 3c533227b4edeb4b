#!/usr/bin/env bash
# Sets up, checks the layout of the C++ files, builds with warnings as errors and runs every test
# through CTest: once as built for users, once more under the address and undefined-behaviour
# sanitizers, where any report fails the run; then the Windows suites under Wine, and the release
# files built twice, which must come out the same.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs=$(nproc)

# Each clang-format release lays some lines out a little differently; the tree is laid out by the one
# named here, and another release's opinion is not a fault of the tree.
layout_release=14
echo "== layout: every C++ file as the committed .clang-format lays it out"
if [ "$(clang-format --version | sed -n 's/.*version \([0-9]*\).*/\1/p')" = "$layout_release" ]; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
    echo "   skipped: the tree is laid out by clang-format $layout_release, and this is $(clang-format --version)"
fi

echo "== building in build-test/ (a few minutes the first time)…"
cmake -S . -B build-test -DCOUNTDOWN_WERROR=ON -DCOUNTDOWN_TESTS=ON -DCOUNTDOWN_BENCHMARKS=ON >/dev/null
cmake --build build-test -j"$jobs"

echo "== building with the sanitizers in build-sanitize/…"
cmake -S . -B build-sanitize -DCOUNTDOWN_WERROR=ON -DCOUNTDOWN_SANITIZE=ON -DCOUNTDOWN_TESTS=ON -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"

echo "== tests"
ctest --test-dir build-test --output-on-failure -j"$jobs"
echo "== tests under the sanitizers"
lsan_options="suppressions=$PWD/tests/sanitizer/lsan.supp"
# From Qt 6.8 on, one of Qt's own allocations at start is suppressed by the function that makes it,
# which the leak check sees only in full allocation stacks (see tests/sanitizer/lsan.supp). Those
# double the suite's time under the sanitizers, so they are taken only with such a Qt.
if printf '%s\n' 6.8 "$(pkg-config --modversion Qt6Core)" | sort -V -C; then
    lsan_options+=":fast_unwind_on_malloc=0"
fi
LSAN_OPTIONS="$lsan_options" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== Windows: cross-built with MinGW-w64 and run under Wine"
scripts/windows/test.sh

echo "== In a browser: built with Emscripten, run under Node.js and in Chromium, Firefox and WebKit"
scripts/web/test.sh

echo "== release files: the Windows files and the source archive built twice, compared"
JOBS=$jobs tests/release/reproducible_test.sh
