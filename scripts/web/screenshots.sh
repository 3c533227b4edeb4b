#!/usr/bin/env bash
# Screenshots of countdown.html in Chromium, Firefox and WebKit for the README and docs/: the settings
# window with the countdown window beside it, the font dialog, and the full-screen line; and
# Chromium's countdown window of its own in front of slides shown full screen.
#
#   scripts/web/screenshots.sh [build folder, default build-web]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-web}
cd tests/web
for engine in chromium firefox webkit; do
    /usr/bin/python3 screenshots.py "$engine" "../../$build/runtimes/web/countdown.html" ../../docs
done
/usr/bin/python3 screenshot_over_slideshow.py "../../$build/runtimes/web/countdown.html" ../../docs/web-chromium-over-slideshow.png
