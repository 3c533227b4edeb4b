#!/bin/sh
# Builds the program for a browser with Debian's Emscripten: dist-web/countdown.html, one file with
# everything inlined that opens from disk with no network, and dist-web/served/, the same page with its
# script and WebAssembly beside it for a web server. Usage: scripts/build-web.sh [build dir]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-web}
# Emscripten's JavaScript optimiser needs acorn, which Debian keeps here; a Node.js from elsewhere on
# the PATH does not look there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$build/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
fi
cmake --build "$build" -j2 --target countdown countdown_served
mkdir -p dist-web/served
# Emscripten's own HTML output fails in its minifier; the page is written here from its template.
python3 - "$build/webruntime" <<'PY'
import pathlib, sys
built = pathlib.Path(sys.argv[1])
template = pathlib.Path('webruntime/countdown.html').read_text(encoding='utf-8')
style = pathlib.Path('webruntime/page.css').read_text(encoding='utf-8')
def page(script):
    return template.replace('@STYLE@', style.rstrip('\n')).replace('@SCRIPT@', script)
inline = (built / 'countdown.js').read_text(encoding='utf-8').replace('</script', '<\\/script')
pathlib.Path('dist-web/countdown.html').write_text(page('<script>' + inline + '</script>'), encoding='utf-8')
pathlib.Path('dist-web/served/index.html').write_text(page('<script src="countdown.js"></script>'), encoding='utf-8')
PY
cp "$build/webruntime/served/countdown.js" "$build/webruntime/served/countdown.wasm" dist-web/served/
ls -l dist-web/countdown.html dist-web/served
