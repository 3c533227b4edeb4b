#!/usr/bin/env bash
# Runs a command as a Wayland client of its own headless weston, then ends the compositor.
#   tests/wayland/with_weston.sh COMMAND [ARGS...]
set -euo pipefail
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
weston_pid=""
finish() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime_dir"
}
trap finish EXIT
trap 'exit 1' INT TERM

export XDG_RUNTIME_DIR=$runtime_dir WAYLAND_DISPLAY=wayland-countdown
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
    >"$runtime_dir/weston.log" 2>&1 &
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
