#!/usr/bin/python3
"""The real program on X11 keeps the display awake while its countdown window is open.

python-dbusmock stands in for the desktop's services on a session bus of the test's own: the desktop
portal's Inhibit, the freedesktop screen saver service, both, or neither, when the X server's own
screen saver must be suspended instead. Each case checks that what the program holds is let go when
the countdown window closes, in whatever state, and that it never holds more than one. Every wait has
a deadline; on failure everything is ended and the failing step is named. Run it on an X display with
a window manager, on a session bus of its own that starts none of the machine's services (see
with_x_session.sh and ../lib/with_session_bus.sh).
"""

import ctypes
import json
import os
import subprocess
import sys
import time

import dbus
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed as Failure
from driving import end, run, settings_points, wait_for, x_windows

HERE = os.path.dirname(os.path.abspath(__file__))
PORTAL = ('org.freedesktop.portal.Desktop', '/org/freedesktop/portal/desktop', 'portal_inhibit_mock.py')
SCREEN_SAVER = ('org.freedesktop.ScreenSaver', '/org/freedesktop/ScreenSaver', 'screensaver_mock.py')
# Where the settings window's controls lie, read at start.
points = {}

started = []


def start_mock(service):
    name, _, template = service
    mock = subprocess.Popen([sys.executable, '-m', 'dbusmock', '--template', os.path.join(HERE, template)],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(mock)
    bus = dbus.SessionBus()
    wait_for(20, f"no mock of {name} on the bus", lambda: bus.name_has_owner(name))
    return mock


def state(service):
    name, path, _ = service
    return json.loads(dbus.SessionBus().get_object(name, path).State(dbus_interface='org.countdown.Test'))


def held(service):
    return len(state(service)['held'])


class Program:
    def __init__(self, binary):
        self.process = subprocess.Popen([binary], env=dict(os.environ, QT_QPA_PLATFORM='xcb'))
        started.append(self.process)
        self.settings = wait_for(40, "the settings window did not appear", lambda: self.windows()[:1])[0]

    def windows(self):
        return x_windows(self.process)

    def countdown(self):
        others = [w for w in self.windows() if w != self.settings]
        return others[0] if others else None

    def click_start(self, times=1):
        x, y = points['按钮1']
        run('xdotool', 'windowactivate', '--sync', str(self.settings))
        run('xdotool', 'mousemove', '--window', str(self.settings), str(x), str(y),
            'click', '--repeat', str(times), '--delay', '1', '1')

    def open_countdown(self, seconds='600'):
        x, y = points['编辑框_秒']
        run('xdotool', 'mousemove', '--window', str(self.settings), str(x), str(y), 'click', '1')
        run('xdotool', 'key', 'ctrl+a')
        run('xdotool', 'type', '--delay', '40', seconds)
        self.click_start()
        window = wait_for(30, "no countdown window after pressing 设置", self.countdown)
        # It opens where the settings window stands; out of the way of 设置 for the presses to come.
        run('xdotool', 'windowmove', '--sync', str(window), '600', '300')
        return window

    def close(self, window):
        run('wmctrl', '-i', '-c', hex(window))

    def close_countdown(self):
        window = self.countdown()
        self.close(window)
        wait_for(30, "the countdown window did not close", lambda: self.countdown() is None)

    def end(self):
        self.close(self.settings)
        try:
            code = self.process.wait(30)
        except subprocess.TimeoutExpired as timeout:
            raise Failure("the program did not end within 30 s of its settings window closing") from timeout
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")


def portal_holds_one_request_while_the_countdown_window_is_open(binary):
    start_mock(PORTAL)
    start_mock(SCREEN_SAVER)
    program = Program(binary)
    if state(PORTAL)['asked']:
        raise Failure("the program asked the portal before its countdown window opened")
    countdown = program.open_countdown()
    wait_for(20, "the portal was not asked to keep the display awake", lambda: held(PORTAL) == 1)
    window, flags, reason = state(PORTAL)['asked'][0]
    if flags != 8 or window != f"x11:{countdown:x}" or not reason:
        raise Failure(f"the portal was asked with window {window!r}, flags {flags}, reason {reason!r}")
    if state(SCREEN_SAVER)['asked']:
        raise Failure("the screen saver service was asked although the portal answered")

    title = run('xprop', '-id', str(countdown), '_NET_WM_NAME')
    if '"倒计时"' not in title:
        raise Failure(f"the countdown window's title bar reads {title.strip()}")

    program.click_start(1000)
    time.sleep(0.5)  # the last presses' events, before counting what they asked
    if len(state(PORTAL)['asked']) != 1 or held(PORTAL) != 1:
        raise Failure(f"a thousand presses of 设置 left the portal with {state(PORTAL)}")

    program.close_countdown()
    wait_for(20, "the portal request was not closed with the countdown window", lambda: held(PORTAL) == 0)
    for _ in range(3):
        program.open_countdown()
        wait_for(20, "a reopened countdown window did not ask the portal again", lambda: held(PORTAL) == 1)
        program.close_countdown()
        wait_for(20, "a reopened countdown window left its request behind", lambda: held(PORTAL) == 0)
    if len(state(PORTAL)['asked']) != 4:
        raise Failure(f"four openings asked the portal {len(state(PORTAL)['asked'])} times")

    # The program ending with the window open lets go as well.
    program.open_countdown()
    wait_for(20, "the portal was not asked", lambda: held(PORTAL) == 1)
    program.end()
    wait_for(20, "the program ended holding its portal request", lambda: held(PORTAL) == 0)
    print("awake: portal held once while open, let go at every close and at the end")


def a_late_portal_answer_is_let_go_when_it_comes(binary):
    start_mock(PORTAL)
    bus = dbus.SessionBus()
    bus.get_object(PORTAL[0], PORTAL[1]).SetDelay(2.0, dbus_interface='org.countdown.Test')
    program = Program(binary)
    program.open_countdown()
    program.close_countdown()
    wait_for(30, "the portal was never asked", lambda: state(PORTAL)['asked'])
    wait_for(20, "an answer that came after the window closed was kept", lambda: held(PORTAL) == 0)
    program.end()
    print("awake: a late portal answer was let go once it came")


def screen_saver_service_when_no_portal_answers(binary):
    start_mock(SCREEN_SAVER)
    program = Program(binary)
    program.open_countdown()
    wait_for(30, "the screen saver service was not asked", lambda: held(SCREEN_SAVER) == 1)
    application, reason = state(SCREEN_SAVER)['asked'][0]
    if not application or not reason:
        raise Failure(f"the screen saver service was asked with {application!r}, {reason!r}")
    program.close_countdown()
    wait_for(20, "the cookie was not given back with the countdown window", lambda: held(SCREEN_SAVER) == 0)
    program.end()
    print("awake: the screen saver service held the display while the countdown window was open")


class ScreenSaverInfo(ctypes.Structure):
    _fields_ = [('window', ctypes.c_ulong), ('state', ctypes.c_int), ('kind', ctypes.c_int),
                ('til_or_since', ctypes.c_ulong), ('idle', ctypes.c_ulong), ('event_mask', ctypes.c_ulong)]


def xlib():
    library = ctypes.CDLL('libX11.so.6')
    library.XOpenDisplay.restype = ctypes.c_void_p
    library.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    library.XDefaultRootWindow.restype = ctypes.c_ulong
    library.XCloseDisplay.argtypes = [ctypes.c_void_p]
    library.XSetScreenSaver.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_int]
    library.XForceScreenSaver.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return library


def set_x_screen_saver(timeout_seconds):
    """As `xset s TIMEOUT`; 0 turns it off. The saver in force is reset as well."""
    x = xlib()
    display = x.XOpenDisplay(None)
    x.XSetScreenSaver(display, timeout_seconds, 0, 1, 1)
    x.XForceScreenSaver(display, 0)  # ScreenSaverReset
    x.XCloseDisplay(display)


def x_screen_saver_on():
    x = xlib()
    xss = ctypes.CDLL('libXss.so.1')
    xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ScreenSaverInfo)]
    display = x.XOpenDisplay(None)
    info = ScreenSaverInfo()
    xss.XScreenSaverQueryInfo(display, x.XDefaultRootWindow(display), ctypes.byref(info))
    x.XCloseDisplay(display)
    return info.state == 1  # ScreenSaverOn


def x_screen_saver_suspended_on_a_bare_session(binary):
    # No service answers: the X server's own screen saver, set to start after one idle second.
    set_x_screen_saver(1)
    program = Program(binary)
    program.open_countdown()
    observed_until = time.monotonic() + 4
    while time.monotonic() < observed_until:
        if x_screen_saver_on():
            raise Failure("the X screen saver started while the countdown window was open")
        time.sleep(0.2)
    if program.countdown() is None:
        raise Failure("the countdown window did not stay open without a service")
    program.close_countdown()
    wait_for(30, "the X screen saver never started after the countdown window closed", x_screen_saver_on)
    set_x_screen_saver(0)
    program.end()
    print("awake: without a service the X screen saver was suspended while the countdown window was open")


def main():
    binary = sys.argv[1]
    points.update(settings_points(sys.argv[2]))
    cases = [portal_holds_one_request_while_the_countdown_window_is_open,
             a_late_portal_answer_is_let_go_when_it_comes,
             screen_saver_service_when_no_portal_answers,
             x_screen_saver_suspended_on_a_bare_session]
    for case in cases:
        try:
            case(binary)
        except Failure as failure:
            print(f"awake: {case.__name__}: {failure}", file=sys.stderr)
            return 1
        finally:
            for process in reversed(started):
                end(process)
            started.clear()
    return 0


if __name__ == '__main__':
    sys.exit(main())
