#!/usr/bin/python3
"""The real program as a screen reader meets it, with python-dbusmock on the session bus.

Each option of the settings window is met once, as a check box named by its caption, and toggles; the
countdown window's frame is named 倒计时. While it is open, the desktop service given (portal, the
default, or screensaver) holds one request for it, also through a hundred more presses of 设置, and lets
it go when the window closes itself at zero; with none, no service answers and the countdown runs on
all the same. Runs on X11 or Wayland (see with_x_session.sh and ../wayland/with_weston.sh), on a
session bus of its own that starts only the accessibility bus (see ../lib/with_session_bus.sh), so that
no service installed on the machine answers in a stand-in's place. Every wait has a deadline; on
failure the program is ended and the failing step is named.
    screen_reader_and_awake.py BINARY [portal|screensaver|none]
"""

import json
import os
import subprocess
import sys

import dbus
import gi

gi.require_version("Atspi", "2.0")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed, accessible_application, descendants, end, find, wait_for, windows  # noqa: E402
from gi.repository import Atspi  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SERVICES = {
    'portal': ('org.freedesktop.portal.Desktop', '/org/freedesktop/portal/desktop', 'portal_inhibit_mock.py'),
    'screensaver': ('org.freedesktop.ScreenSaver', '/org/freedesktop/ScreenSaver', 'screensaver_mock.py'),
    'none': None,
}
OPTIONS = ["全屏倒计时", "倒计时完毕是否关闭倒计时页面", "倒计时完毕是否显示内容"]


def fail(step):
    raise StepFailed(step)


def main():
    binary = sys.argv[1]
    kind = sys.argv[2] if len(sys.argv) > 2 else 'portal'
    service = SERVICES[kind]
    mock = None
    program = None
    try:
        if service:
            name, path, template = service
            mock = subprocess.Popen([sys.executable, '-m', 'dbusmock', '--template', os.path.join(HERE, template)],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(20, f"no mock of {name} on the bus", lambda: dbus.SessionBus().name_has_owner(name))
        program = subprocess.Popen([binary], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        drive(program, kind, service)
    except StepFailed as failure:
        print(f"projector: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        end(program)
        end(mock)


def drive(program, kind, service):
    def holder():
        name, path, _ = service
        state = dbus.SessionBus().get_object(name, path).State(dbus_interface='org.countdown.Test')
        return json.loads(state)

    def application():
        return accessible_application(program)

    app = wait_for(40, "the settings window did not appear", application)
    settings = app.get_child_at_index(0)
    settings_name = settings.get_name()
    wait_for(10, "the settings window has no controls", lambda: settings.get_child_count() > 0)
    nodes = list(descendants(settings))
    for caption in OPTIONS:
        named = [node for node in nodes if node.get_name() == caption]
        if len(named) != 1:
            fail(f"{caption} is met {len(named)} times: {[node.get_role_name() for node in named]}")
        if named[0].get_role() != Atspi.Role.CHECK_BOX:
            fail(f"{caption} is met as a {named[0].get_role_name()}")
        if not named[0].get_state_set().contains(Atspi.StateType.FOCUSABLE):
            fail(f"{caption} cannot take the keyboard focus")
    print("projector: each option is met once, as a check box")

    def find_in_settings(role, name):
        return find(settings, role, name) or fail(f"no {role.value_nick} named {name}")

    # Closed by itself at zero, so that its request must go with it.
    close_at_zero = find_in_settings(Atspi.Role.CHECK_BOX, OPTIONS[1])
    close_at_zero.do_action(0)
    wait_for(10, f"{OPTIONS[1]} did not toggle",
             lambda: close_at_zero.get_state_set().contains(Atspi.StateType.CHECKED))
    find_in_settings(Atspi.Role.TEXT, "秒").set_text_contents("4")
    if service and holder()['asked']:
        fail(f"the program asked the {kind} service before its countdown window opened")
    button = find_in_settings(Atspi.Role.PUSH_BUTTON, "设置")
    button.do_action(0)

    # The windows' names, read while the countdown window may close itself: one that goes as it is read
    # is left out (a name read as it went is empty).
    def window_names():
        application()
        return [name for name in (window.get_name() for window in windows(app)) if name]

    def countdown_frame():
        others = [name for name in window_names() if name != settings_name]
        return others[0] if others else None

    name = wait_for(30, "no countdown window after pressing 设置", countdown_frame)
    if name != "倒计时":
        fail(f"the countdown window is named {name!r}")
    if not service:
        # Nobody to ask: the countdown runs down to zero and closes, and the program goes on.
        wait_for(30, "the countdown window did not close itself at zero", lambda: window_names() == [settings_name])
        application()
        print("projector: with no service to ask, the countdown ran to zero and the program goes on")
        return
    wait_for(20, f"the {kind} service was not asked to keep the display awake",
             lambda: len(holder()['held']) == 1)
    if kind == 'portal':
        window, flags, _ = holder()['asked'][0]
        on_x11 = os.environ.get('QT_QPA_PLATFORM') == 'xcb'
        if flags != 8 or (window.startswith('x11:') != on_x11):
            fail(f"the portal was asked with window {window!r} and flags {flags}")
    for _ in range(100):
        button.do_action(0)
    state = holder()
    if len(state['asked']) != 1 or len(state['held']) != 1:
        fail(f"a hundred presses of 设置 left the {kind} service with {state}")
    wait_for(30, "the hold was not let go when the window closed itself at zero",
             lambda: not holder()['held'])
    application()
    print(f"projector: the countdown window is named 倒计时 and held the {kind} service once while open")


if __name__ == "__main__":
    main()
