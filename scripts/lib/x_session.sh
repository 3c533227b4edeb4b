# A private X session for scripts that drive the real program: Xvfb on a display that nothing else
# uses, openbox as the window manager, and helpers that wait for readiness instead of sleeping.
# Source it, then call x_session_start. Everything started through it is ended when the script
# exits, whether it passed or failed.
#
# Windows are found by the process that owns them, never by their Chinese titles, so nothing here
# depends on the caller's locale. The tools themselves (xdotool types Chinese) get a UTF-8 locale.

export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

x_session_pids=()
x_session_dir=""

x_fail() {
    echo "${x_session_name:-x session}: $*" >&2
    exit 1
}

x_session_end() {
    local pid
    for pid in "${x_session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${x_session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    x_session_pids=()
    [ -n "$x_session_dir" ] && rm -rf "$x_session_dir"
    x_session_dir=""
}

# Ends a process started for the session along with the session.
x_session_track() {
    x_session_pids=("$1" "${x_session_pids[@]}")
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

x_window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# x_session_start [WIDTHxHEIGHT] [bare]: the X server and the window manager, both ready; with
# "bare", the X server alone, as start-up timings want it.
x_session_start() {
    local size=${1:-1280x800} manager=${2:-openbox}
    trap x_session_end EXIT
    trap 'exit 1' INT TERM
    x_session_dir=$(mktemp -d)
    # Xvfb picks the first display whose sockets are free, also those that another system on this
    # machine holds (a chroot shares the host's abstract sockets), and writes its number when ready.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$x_session_dir/display" \
        >"$x_session_dir/xvfb.log" 2>&1 &
    x_session_track $!
    wait_for 30 grep -q '^[0-9]' "$x_session_dir/display" ||
        x_fail "the X server did not start within 30 s: $(tail -3 "$x_session_dir/xvfb.log")"
    export DISPLAY=":$(head -1 "$x_session_dir/display")"

    [ "$manager" = bare ] && return 0
    openbox >"$x_session_dir/openbox.log" 2>&1 &
    x_session_track $!
    wait_for 30 x_window_manager_running ||
        x_fail "the window manager did not take over the display within 30 s"
}

# x_start_program BINARY [ARGS...]: starts it on this display; its pid is in x_program.
x_start_program() {
    QT_QPA_PLATFORM=xcb "$@" &
    x_program=$!
    x_session_track "$x_program"
}

x_visible_windows() { # pid
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

x_has_windows() { # pid count
    kill -0 "$1" 2>/dev/null || return 0 # a program that ended has nothing more to show
    [ "$(x_visible_windows "$1" | wc -l)" -ge "$2" ]
}

# x_wait_windows PID COUNT SECONDS WHAT: waits until the program shows COUNT windows; fails at once,
# saying WHAT did not happen, when the program ends first or the deadline passes.
x_wait_windows() {
    wait_for "$3" x_has_windows "$1" "$2" || x_fail "$4 within $3 s"
    if ! kill -0 "$1" 2>/dev/null; then
        wait "$1" && code=0 || code=$?
        x_fail "$4: the program ended first, with exit code $code"
    fi
}

# x_first_window PID: the program's first visible window.
x_first_window() {
    x_visible_windows "$1" | head -1
}

# x_click WINDOW "X Y"
x_click() {
    # shellcheck disable=SC2086 # the point is two words on purpose
    xdotool mousemove --window "$1" $2 click 1
}

# x_type_at WINDOW "X Y" TEXT: clicks into a box and types, waiting until the last key has landed.
x_type_at() {
    x_click "$1" "$2"
    xdotool type --delay 60 "$3"
    # For each character outside the keyboard map xdotool remaps a key, and the program reads the
    # map again before it takes the key; give the last one time to land.
    if [[ $3 == *[![:ascii:]]* ]]; then sleep 1; else sleep 0.3; fi
}

x_focus() { # window
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
}

# x_close WINDOW: as its close button does, through the window manager.
x_close() {
    wmctrl -i -c "$(printf '0x%x' "$1")"
}

# x_load_points LAYOUT_POINTS: where each control of the settings window lies, as the program's own
# table says (the layout_points tool prints it); x_point NAME then gives "X Y" for a control's name.
declare -A x_points=()
x_load_points() {
    local name x y
    while read -r name x y; do
        x_points[$name]="$x $y"
    done < <("$1")
    [ -n "${x_points[按钮1]:-}" ] || x_fail "no points from $1"
}
x_point() {
    [ -n "${x_points[$1]:-}" ] || x_fail "no control named $1 in the settings window"
    echo "${x_points[$1]}"
}

# x_start_settings COMMAND...: starts the program and waits for its settings window, focused; the
# program's pid is in x_program and the window in x_settings.
x_start_settings() {
    x_start_program "$@"
    # A sanitizer build on a busy two-core machine can take many seconds to show its first window.
    x_wait_windows "$x_program" 1 40 "the settings window did not appear"
    x_settings=$(x_first_window "$x_program")
    x_focus "$x_settings"
    # A first click on empty space, which the window manager takes to give the window the focus.
    x_click "$x_settings" "$(x_point 空白)"
}

# x_fill NAME=TEXT | NAME ...: types each text into the box of that name; a bare name clicks it, as
# on an option.
x_fill() {
    local item
    for item in "$@"; do
        if [[ $item == *=* ]]; then
            x_type_at "$x_settings" "$(x_point "${item%%=*}")" "${item#*=}"
        else
            x_click "$x_settings" "$(x_point "$item")"
        fi
    done
}

# x_press_start: presses 设置 and waits for the countdown window.
x_press_start() {
    x_click "$x_settings" "$(x_point 按钮1)"
    x_wait_windows "$x_program" 2 30 "no countdown window after pressing 设置"
}

# x_start_and_press COMMAND... -- NAME=TEXT | NAME ...: the three above in a row.
x_start_and_press() {
    local command=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        command+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    x_start_settings "${command[@]}"
    x_fill "$@"
    x_press_start
}
