#!/usr/bin/env bash
# Runs a Windows program under Wine on the desktop of two screens of tests/projector/with_two_screens.sh,
# in the Wine session of scripts/windows/test.sh (WINEPREFIX set). Wine learns the monitors when its
# wineserver and desktop start, so the session's wineserver is ended first and the program's own is
# ended before its X server, whatever happens.
#   on_two_screens.sh PROGRAM.exe [ARGS...]
set -euo pipefail
: "${WINEPREFIX:?this runs in a Wine session: start it from scripts/windows/test.sh}"
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
exec "$(dirname "$0")/../projector/with_two_screens.sh" bash -c '
    trap "wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1" EXIT
    wine "$@" </dev/null' on_two_screens "$@"
