#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual desktop of Wine's (one X window holding the whole
# Windows desktop), in the Wine session of scripts/windows/test.sh (WINEPREFIX set). Without a window
# manager, Wine follows X's keyboard focus, which no user moves on the test's X server: the foreground it
# reports can fall back to the desktop under a test that gives it to one of its windows. On a desktop
# of its own Wine keeps the foreground itself, as Windows does. The program, and the programs it
# starts, open there; the desktop is the session's default again afterwards.
#   on_a_desktop_of_its_own.sh WIDTHxHEIGHT PROGRAM.exe [ARGS...]
set -uo pipefail
: "${WINEPREFIX:?this runs in a Wine session: start it from scripts/windows/test.sh}"
size=$1
shift
key='HKCU\Software\Wine\Explorer'
# The tests after this one, in the same prefix, run on the session's desktop again, however this ends.
trap 'wine reg delete "$key" /v Desktop /f </dev/null >/dev/null 2>&1' EXIT
trap 'exit 1' INT TERM
wine reg add "$key\\Desktops" /v lesson /d "$size" /f </dev/null >/dev/null 2>&1
wine reg add "$key" /v Desktop /d lesson /f </dev/null >/dev/null 2>&1
wine "$@" </dev/null
