# A private Wine session for the Windows tests and screenshots: an Xvfb on a display nothing else
# uses, a Chinese locale generated under the build folder, a 64-bit Wine prefix under the build folder
# (or at WINE_SESSION_PREFIX) and its own wineserver. Source it, set `step` as you go, and call
# wine_session_start BUILD_FOLDER.
# Everything it starts is ended when the script exits, passed or failed; a failure names the step.

wine_session_xvfb=""
wine_session_dir=""
step=${step:-starting}

wine_session_end() {
    local status=$?
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        # The wineserver goes before the X server that its windows live on.
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
    fi
    if [ -n "$wine_session_xvfb" ]; then
        kill "$wine_session_xvfb" 2>/dev/null || true
        wait "$wine_session_xvfb" 2>/dev/null || true
    fi
    [ -n "$wine_session_dir" ] && rm -rf "$wine_session_dir"
    [ "$status" -eq 0 ] || echo "== windows: FAILED while $step" >&2
}

source "$(dirname "${BASH_SOURCE[0]}")/../lib/wait_for.sh"

# wine_session_start BUILD_FOLDER [WIDTHxHEIGHT]
wine_session_start() {
    local build=$1 size=${2:-1280x800}
    trap wine_session_end EXIT
    trap 'exit 1' INT TERM
    wine_session_dir=$(mktemp -d)
    # The build folder as given, relative to here or absolute.
    case $build in /*) ;; *) build=$PWD/$build ;; esac

    step="generating the zh_CN.UTF-8 locale"
    # Wine draws Chinese, and speaks it in its own dialogs, only in a Chinese locale. A private copy
    # needs no root and leaves the system's locales alone.
    local locales="$build/locale"
    if [ ! -d "$locales/zh_CN.UTF-8" ]; then
        mkdir -p "$locales"
        localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8" ||
            [ -d "$locales/zh_CN.UTF-8" ] || return 1
    fi
    export LOCPATH="$locales"
    # This shell itself read LOCPATH too late to use the locale; only its children need it.
    { export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8; } 2>/dev/null

    step="starting Xvfb"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$wine_session_dir/display" \
        >"$wine_session_dir/xvfb.log" 2>&1 </dev/null &
    wine_session_xvfb=$!
    wait_for 30 grep -q '^[0-9]' "$wine_session_dir/display" || {
        echo "Xvfb: $(tail -3 "$wine_session_dir/xvfb.log")" >&2
        return 1
    }
    export DISPLAY=":$(head -1 "$wine_session_dir/display")"

    # Wine's own Mono and Gecko are never fetched: nothing here needs .NET or HTML.
    export WINEPREFIX="${WINE_SESSION_PREFIX:-$build/wineprefix}" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    step="starting the wineserver"
    # Neither the server nor the first Wine process may hold a pipe of the caller open, or CTest
    # never sees the end of its tests' output.
    wineserver -p </dev/null >/dev/null 2>&1
    step="preparing the Wine prefix (wineboot, 10 to 20 s the first time)"
    echo "== windows: $step"
    wine wineboot -i </dev/null >/dev/null 2>&1
    step="letting Wine manage its windows itself"
    # There is no window manager: Wine frames, moves and maximises its windows itself, as Windows does,
    # instead of waiting for a manager to answer each time one is shown or hidden.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    step="the Wine session is ready"
}
