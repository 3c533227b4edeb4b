#!/usr/bin/env bash
# Runs a Windows program under Wine on the desktop of two screens of tests/projector/with_two_screens.sh,
# in the Wine session of scripts/windows/test.sh (WINEPREFIX set). Wine learns the monitors when its
# wineserver and desktop start, so the session's wineserver is ended first, the program's own is ended
# before its X server, whatever happens. The session's server, and Wine's own processes on it, are
# then started again for the tests after it, holding none of the caller's pipes, as the session
# starts them: CTest waits for every holder of a test's output to end.
#   on_two_screens.sh PROGRAM.exe [ARGS...]
set -uo pipefail
: "${WINEPREFIX:?this runs in a Wine session: start it from scripts/windows/test.sh}"
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1
"$(dirname "$0")/../projector/with_two_screens.sh" bash -c '
    trap "wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1" EXIT
    wine "$@" </dev/null' on_two_screens "$@"
status=$?
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
exit "$status"
