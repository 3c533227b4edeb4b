#!/usr/bin/env bash
# Regenerates the README's screenshots from the real program under Xvfb: the settings window filled
# in, the countdown running beside it, the full-screen countdown, the countdown in front of a slide
# show, and the settings window at scale 2; then, on a desktop of two screens, the settings window on
# the laptop's and the full-screen countdown on the projector.
#   scripts/screenshots.sh [binary, default build/countdown]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/countdown}
# The last step below runs this script again on a two-screen display, with the binary second.
[ "$binary" = --on-two-screens ] && binary=$2 && on_two_screens=1
points=$(dirname "$binary")/layout_points
out=docs
mkdir -p "$out"
x_session_name=screenshots
source scripts/lib/x_session.sh
x_load_points "$points"

start_settings() { # [environment assignments...]
    x_start_settings env "$@" "$binary" >/dev/null 2>&1
}

stop_program() {
    kill "$x_program"
    wait "$x_program" 2>/dev/null || true
}

# Lets the last typed character and the window manager's focus change paint before a shot.
settle() {
    sleep 0.5
}

shoot() { # settings | window | full
    start_settings
    x_fill 编辑框_分=1 编辑框_秒=2 编辑框_前=距离下课还有 编辑框_后=，请抓紧时间
    [ "$1" = full ] && x_fill 选择框1
    settle
    [ "$1" = settings ] && import -window root -crop 300x570+45+45 +repage "$out/settings.png"
    x_press_start
    # Past the first refresh, so the running line shows.
    sleep 2.6
    case $1 in
    window) import -window root -crop 500x470+0+0 +repage "$out/countdown.png" ;;
    full) import -window root -resize 50% "$out/fullscreen.png" ;;
    esac
    stop_program
}

# The countdown of normal size in front of a slide show maximised on the one screen, which has the
# keyboard: a slide drawn here, shown by ImageMagick's display.
shoot_over_slideshow() {
    local slide=$x_session_dir/slide.png font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc viewer countdown
    convert -size 1024x620 gradient:'#1f4e8c'-'#3d7fd1' -font "$font" -fill white \
        -pointsize 44 -annotate +70+130 '第三章　光的折射' \
        -pointsize 26 -annotate +90+230 '·  光从一种介质斜射入另一种介质时，传播方向改变' \
        -annotate +90+290 '·  入射角增大，折射角也增大' -annotate +90+350 '·  光路可逆' "$slide"
    start_settings
    x_fill 编辑框_分=5 编辑框_前=距离下课还有 编辑框_后=，请抓紧时间
    x_press_start
    countdown=$(x_visible_windows "$x_program" | grep -vx "$x_settings" | head -1)
    # Where a teacher puts it: small, in a corner of the slides.
    xdotool windowsize --sync "$countdown" 400 120 windowmove --sync "$countdown" 600 40
    # display names no process on its window, so it is found by its class.
    display -title 'Slide Show' "$slide" &
    x_session_track $!
    wait_for 30 eval 'xdotool search --onlyvisible --class "^Display" >/dev/null' ||
        x_fail "the slide show did not appear within 30 s"
    viewer=$(xdotool search --onlyvisible --class "^Display" | head -1)
    wmctrl -i -r "$(printf '0x%x' "$viewer")" -b add,maximized_vert,maximized_horz
    x_focus "$viewer"
    sleep 2.6
    import -window root "$out/over-slideshow.png"
    stop_program
}

# The full-screen countdown on the projector, run again by the last step below on a two-screen display.
if [ -n "${on_two_screens:-}" ]; then
    # The settings window stays on the laptop's screen; the line opens on the projector right of it.
    start_settings
    x_type_at "$x_settings" "$(x_point 编辑框_分)" 45
    x_type_at "$x_settings" "$(x_point 编辑框_前)" "距离考试结束还有"
    x_click "$x_settings" "$(x_point 选择框1)"
    x_click "$x_settings" "$(x_point 按钮1)"
    x_wait_windows "$x_program" 2 30 "no countdown window after pressing 设置"
    sleep 2.6
    # The laptop left, the projector right, as RandR arranges them.
    import -window root -crop 2392x768+0+0 +repage -resize 50% "$out/projector.png"
    stop_program
    exit 0
fi

x_session_start 1024x640
shoot settings
shoot window
shoot full
shoot_over_slideshow
x_session_end

# The settings window at twice the size, as on a high-DPI screen.
x_session_start 1280x1280
start_settings QT_SCALE_FACTOR=2
settle
import -window root -crop 560x1090+92+92 +repage "$out/settings-scale2.png"
stop_program
x_session_end

tests/projector/with_two_screens.sh "$0" --on-two-screens "$binary"
echo "screenshots written to $out/"
