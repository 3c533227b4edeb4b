#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from its seed corpus.
#   scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCOUNTDOWN_FUZZ=ON -DCOUNTDOWN_TESTS=OFF \
    -DCOUNTDOWN_BENCHMARKS=OFF >/dev/null
for target in text_to_integer program_text concat_texts number_rules; do
    cmake --build build-fuzz --target "fuzz_$target" -j"$(nproc)" >/dev/null
    work=$(mktemp -d)
    cp fuzz/corpus/"$target"/* "$work"/
    echo "== fuzz_$target for ${seconds}s"
    build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        "$work" 2>&1 | grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)|ERROR|SUMMARY'
    rm -rf "$work"
done
