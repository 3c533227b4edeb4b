#!/usr/bin/env bash
# Runs a command as an X11 client of a desktop of two screens, a laptop's and a projector to its right,
# then ends everything it started. Xvfb joins several screens only as separate X screens, so this is
# Xorg with its dummy video driver, whose outputs RandR arranges as a real multi-monitor desktop does.
#   tests/projector/with_two_screens.sh COMMAND [ARGS...]
# The command finds the outputs' names in COUNTDOWN_LAPTOP_OUTPUT and COUNTDOWN_PROJECTOR_OUTPUT, to
# unplug the projector with xrandr and plug it back.
set -euo pipefail
x_session_name="two screens"
source "$(dirname "$0")/../../scripts/lib/x_session.sh"

trap x_session_end EXIT
trap 'exit 1' INT TERM
x_session_dir=$(mktemp -d)
cat >"$x_session_dir/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 64000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2400 800
    EndSubSection
EndSection
CONF
Xorg -displayfd 3 -config "$x_session_dir/xorg.conf" -noreset -nolisten tcp \
    -logfile "$x_session_dir/xorg.log" 3>"$x_session_dir/display" >"$x_session_dir/xorg.out" 2>&1 &
x_session_track $!
wait_for 30 grep -qs '^[0-9]' "$x_session_dir/display" ||
    x_fail "Xorg with the dummy driver did not start within 30 s: $(tail -3 "$x_session_dir/xorg.out")"
export DISPLAY=":$(head -1 "$x_session_dir/display")"

xrandr --output DUMMY0 --mode 1368x768 --primary
xrandr --addmode DUMMY1 1024x768
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || x_fail "RandR did not make two monitors"
export COUNTDOWN_LAPTOP_OUTPUT=DUMMY0 COUNTDOWN_PROJECTOR_OUTPUT=DUMMY1

openbox >"$x_session_dir/openbox.log" 2>&1 &
x_session_track $!
wait_for 30 x_window_manager_running || x_fail "the window manager did not take over the display within 30 s"
export QT_QPA_PLATFORM=xcb
"$@"
