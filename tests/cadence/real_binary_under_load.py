#!/usr/bin/python3
"""Every second shown once, in order, by the real program on a loaded machine.

With a busy loop on every core, runs countdowns of 4 seconds one after another as a teacher does
(press 设置, watch it reach zero, close the countdown window by its frame, press 设置 again) and reads
the line as a screen reader does, noting the time of each change: every run shows 3, 2, 1 and 0
seconds in order, each about a second after the last, and never the last run's line. Run inside a
D-Bus session on an X display with a window manager (see ../projector/with_x_session.sh). Every wait
has a deadline; on failure the program and the busy loops are ended and the failing step is named.
    real_binary_under_load.py BINARY [RUNS]
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import (StepFailed, accessible_application, check_cadence, end, find, run, wait_for,  # noqa: E402
                     windows)
from gi.repository import Atspi  # noqa: E402

LENGTH = 4


def main():
    binary = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    program = None
    hogs = []
    try:
        program = subprocess.Popen([binary], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        # A sanitizer build on a busy machine can take many seconds to show its first window.
        app = wait_for(40, "the settings window did not appear", lambda: accessible_application(program))
        hogs = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(os.cpu_count() or 2)]
        drive(program, app, runs)
    except StepFailed as failure:
        print(f"cadence: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        for hog in hogs:
            end(hog)
        end(program)
    print(f"cadence: {runs} runs of {LENGTH} s under load, every second shown once, in order")


def drive(program, app, runs):
    settings = app.get_child_at_index(0)
    seconds = wait_for(10, "no box named 秒", lambda: find(settings, Atspi.Role.TEXT, "秒"))
    seconds.set_text_contents(str(LENGTH))
    button = wait_for(10, "no push button named 设置", lambda: find(settings, Atspi.Role.PUSH_BUTTON, "设置"))

    # Read as the window closes, too: a window or label that goes while it is read is taken as gone.
    def countdown_label():
        accessible_application(program)
        for window in windows(app):
            if window.get_name() == "倒计时":
                label = find(window, Atspi.Role.LABEL)
                if label is not None:
                    return label
        return None

    for number in range(1, runs + 1):
        pressed = time.monotonic()
        button.do_action(0)
        label = wait_for(30, f"run {number}: no countdown window after pressing 设置", countdown_label)
        lines = []
        while time.monotonic() - pressed < LENGTH + 10:
            label.clear_cache()
            line = label.get_name()
            if not lines or lines[-1][1] != line:
                lines.append((time.monotonic(), line))
            if line == "0时0分0秒":
                break
            time.sleep(0.02)
        check_cadence(number, lines, LENGTH)
        run("wmctrl", "-F", "-c", "倒计时")
        wait_for(20, f"run {number}: the countdown window did not close by its frame",
                 lambda: countdown_label() is None)
    accessible_application(program)


if __name__ == "__main__":
    main()
