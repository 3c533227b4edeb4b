#!/usr/bin/env bash
# Builds the two Windows files with MinGW-w64 and NSIS: countdown.exe, which runs when copied alone,
# and its installer countdown-setup.exe. Both end up in build-windows-release/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh windows
build=build-windows-release
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DCOUNTDOWN_WERROR=ON -DCOUNTDOWN_TESTS=OFF -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target countdown installer
for file in countdown.exe countdown-setup.exe; do
    echo "== $build/$file: $(stat -c %s "$build/$file") bytes"
done
