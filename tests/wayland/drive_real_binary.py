#!/usr/bin/python3
"""The real program on Wayland, driven through the accessibility bus as a screen reader sees it.

Types 2 into the seconds box, presses 设置, and waits for the countdown window, whose line a screen
reader reads as it runs down. Every wait has a deadline; on any failure the program is ended and the
step that failed is named. Run inside a D-Bus session on a Wayland display (see with_weston.sh).
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def fail(step):
    print(f"wayland: {step}", file=sys.stderr)
    sys.exit(1)


def wait_for(seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name):
    for child in descendants(node):
        if child.get_role_name() == role and child.get_name() == name:
            return child
    return None


def main():
    binary = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([binary], env=env)
    try:
        drive(program)
    finally:
        if program.poll() is None:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()


def drive(program):
    def application():
        if program.poll() is not None:
            fail(f"the program ended with exit code {program.returncode}")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == program.pid and app.get_child_count() > 0:
                return app
        return None

    # A sanitizer build on a busy machine can take many seconds to show its first window.
    app = wait_for(40, application) or fail("the settings window did not appear within 40 s")
    settings = app.get_child_at_index(0)
    seconds = wait_for(10, lambda: find(settings, "text", "秒")) or fail("no box named 秒")
    seconds.set_text_contents("2")
    button = find(settings, "push button", "设置") or fail("no button named 设置")
    button.do_action(0)

    def countdown_line():
        application()
        if app.get_child_count() < 2:
            return None
        for window in (app.get_child_at_index(i) for i in range(app.get_child_count())):
            for child in descendants(window):
                if child.get_role_name() == "label" and child.get_name().endswith("秒") and "时" in child.get_name():
                    return child.get_name()
        return None

    line = wait_for(30, countdown_line) or fail("no countdown window with a running line within 30 s of pressing 设置")
    print(f"wayland: the countdown window opened and reads {line}")


if __name__ == "__main__":
    main()
