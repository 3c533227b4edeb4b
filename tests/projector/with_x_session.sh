#!/usr/bin/env bash
# Runs a command as an X11 client of its own Xvfb with openbox, then ends both.
#   tests/projector/with_x_session.sh COMMAND [ARGS...]
set -euo pipefail
x_session_name=x11
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
x_session_start 1280x800
export QT_QPA_PLATFORM=xcb
"$@"
