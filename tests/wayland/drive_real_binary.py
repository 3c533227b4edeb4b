#!/usr/bin/python3
"""The real program on Wayland, driven through the accessibility bus as a screen reader sees it.

Types 2 into the seconds box, presses 设置, and waits for the countdown window, whose line a screen
reader reads as it runs down. Every wait has a deadline; on any failure the program is ended and the
step that failed is named. Run on a session bus of its own with the accessibility bus (see ../lib/with_session_bus.sh), on a
Wayland display (see with_weston.sh).
"""

import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed, accessible_application, end, find, wait_for, windows  # noqa: E402
from gi.repository import Atspi  # noqa: E402


def main():
    binary = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([binary], env=env)
    try:
        drive(program)
    except StepFailed as failure:
        print(f"wayland: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        end(program)


def drive(program):
    # A sanitizer build on a busy machine can take many seconds to show its first window.
    app = wait_for(40, "the settings window did not appear", lambda: accessible_application(program))
    settings = app.get_child_at_index(0)
    seconds = wait_for(10, "no box named 秒", lambda: find(settings, Atspi.Role.TEXT, "秒"))
    seconds.set_text_contents("2")
    button = find(settings, Atspi.Role.PUSH_BUTTON, "设置")
    if button is None:
        raise StepFailed("no button named 设置")
    button.do_action(0)

    def running(line):
        return line.endswith("秒") and "时" in line

    # Read while the program changes its windows: one that goes as it is read is taken as gone.
    def countdown_line():
        accessible_application(program)
        for window in windows(app):
            label = find(window, Atspi.Role.LABEL, running)
            line = label.get_name() if label is not None else ""
            if running(line):
                return line
        return None

    line = wait_for(30, "no countdown window with a running line after pressing 设置", countdown_line)
    print(f"wayland: the countdown window opened and reads {line}")


if __name__ == "__main__":
    main()
