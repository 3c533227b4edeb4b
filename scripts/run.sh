#!/usr/bin/env bash
# Sets up, builds and starts countdown.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
echo "== building countdown in build/ (about half a minute the first time)…"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCOUNTDOWN_TESTS=OFF -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
cmake --build build --target countdown -j"$(nproc)"
exec build/countdown
