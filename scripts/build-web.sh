#!/bin/sh
# Builds the program for a browser with Debian's Emscripten: dist-web/countdown.html, one file with
# everything inlined that opens from disk with no network, and dist-web/served/, the same page with its
# script and WebAssembly beside it for a web server, with the manifest, icons and worker that install it
# and keep it for use without a network. Usage: scripts/build-web.sh [build dir]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-web}
scripts/setup.sh web
. scripts/lib/emscripten.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
fi
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target countdown_pages
rm -rf dist-web
mkdir -p dist-web/served
cp "$build/runtimes/web/countdown.html" dist-web/
for file in index.html countdown.js countdown.wasm manifest.webmanifest icon-192.png icon-512.png service-worker.js; do
    cp "$build/runtimes/web/served/$file" dist-web/served/
done
ls -l dist-web/countdown.html dist-web/served
