#!/usr/bin/env bash
# Regenerates packaging/windows/countdown.ico from the shapes of the desktop icon
# (packaging/io.github.countdown_timer.Countdown.svg), drawn with ImageMagick at 256 pixels and scaled
# down, since Debian's ImageMagick reads no SVG without a further delegate. Keep both in step.
set -euo pipefail
cd "$(dirname "$0")/../.."
convert -size 128x128 xc:none \
    -fill '#1f4e79' -draw 'roundrectangle 8,8 119,119 24,24' \
    -fill '#ffffff' -draw 'circle 64,68 64,28' \
    -fill '#d9342b' -draw 'path "M 64 68 L 64 28 A 40 40 0 0 1 102.04 55.64 Z"' \
    -fill '#ffffff' -draw 'roundrectangle 56,14 71,23 3,3' \
    -stroke '#1f4e79' -strokewidth 5 -draw 'line 64,68 64,40' -draw 'line 64,68 84,80' \
    -stroke none -fill '#1f4e79' -draw 'circle 64,68 64,63' \
    -resize 256x256 -define icon:auto-resize=256,48,32,16 packaging/windows/countdown.ico
