#!/usr/bin/env bash
# Runs a command as a Wayland client of its own headless weston, then ends the compositor.
#   tests/wayland/with_weston.sh [--two-outputs] COMMAND [ARGS...]
# With --two-outputs the compositor has two outputs side by side: weston's headless back end makes one
# only, so it draws them as two windows of its X11 back end on an Xvfb of its own.
set -euo pipefail
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
weston_pid=""
xvfb_pid=""
finish() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$runtime_dir"
}
trap finish EXIT
trap 'exit 1' INT TERM

export XDG_RUNTIME_DIR=$runtime_dir WAYLAND_DISPLAY=wayland-countdown
backend=(--backend=headless-backend.so)
if [ "${1:-}" = --two-outputs ]; then
    shift
    Xvfb -displayfd 3 -nolisten tcp -screen 0 2200x900x24 3>"$runtime_dir/display" >"$runtime_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    deadline=$((SECONDS + 30))
    until grep -qs '^[0-9]' "$runtime_dir/display"; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            echo "wayland: Xvfb for the two outputs did not start: $(tail -3 "$runtime_dir/xvfb.log")" >&2
            exit 1
        fi
        sleep 0.1
    done
    backend=(--backend=x11-backend.so --output-count=2 --width=1024 --height=768 --use-pixman)
fi
DISPLAY=${xvfb_pid:+:$(head -1 "$runtime_dir/display" 2>/dev/null)} \
    weston "${backend[@]}" --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config >"$runtime_dir/weston.log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + 30))
until [ -S "$runtime_dir/$WAYLAND_DISPLAY" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        echo "wayland: the headless compositor did not start: $(tail -3 "$runtime_dir/weston.log")" >&2
        exit 1
    fi
    sleep 0.1
done

unset DISPLAY
export QT_QPA_PLATFORM=wayland
# The headless compositor has no seat, and Qt's Wayland text input reaches for one at every key that
# a test sends; the compose input method needs none.
export QT_IM_MODULE=compose
"$@"
