#!/usr/bin/python3
"""The real program on X11 hides the pointer over its maximised countdown window when it rests.

With 全屏倒计时 checked, the pointer over the countdown window vanishes once it has not moved for 3 s,
shows again at the next move, and a press on the line, the pointer hidden, still opens the font
dialog. The pointer is read as the X server draws it (XFixes). Every wait has a deadline; on failure
the program is ended and the failing step is named. Run it on an X display with a window manager
(see with_x_session.sh).
"""

import ctypes
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed, end, run, settings_points, wait_for, x_windows


class CursorImage(ctypes.Structure):
    _fields_ = [('x', ctypes.c_short), ('y', ctypes.c_short), ('width', ctypes.c_ushort),
                ('height', ctypes.c_ushort), ('xhot', ctypes.c_ushort), ('yhot', ctypes.c_ushort),
                ('cursor_serial', ctypes.c_ulong), ('pixels', ctypes.POINTER(ctypes.c_ulong)),
                ('atom', ctypes.c_ulong), ('name', ctypes.c_char_p)]


def pointer_drawn():
    """Whether the pointer the X server shows has a single pixel that is not transparent."""
    xlib = ctypes.CDLL('libX11.so.6')
    xfixes = ctypes.CDLL('libXfixes.so.3')
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    display = xlib.XOpenDisplay(None)
    image = xfixes.XFixesGetCursorImage(display)
    cursor = image.contents
    drawn = any(cursor.pixels[i] & 0xff000000 for i in range(cursor.width * cursor.height))
    xlib.XFree(image)
    xlib.XCloseDisplay(display)
    return drawn


def main():
    points = settings_points(sys.argv[2])
    program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM='xcb'))
    try:
        drive(program, points)
    except StepFailed as failure:
        print(f"pointer: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        end(program)


def drive(program, points):
    def windows():
        return x_windows(program)

    settings = wait_for(40, "the settings window did not appear", windows)[0]

    def click(point):
        run('xdotool', 'mousemove', '--window', settings, str(point[0]), str(point[1]), 'click', '1')

    run('xdotool', 'windowactivate', '--sync', settings)
    click(points['选择框1'])
    click(points['编辑框_秒'])
    run('xdotool', 'type', '--delay', '40', '600')
    click(points['按钮1'])
    countdown = wait_for(30, "no countdown window after pressing 设置",
                         lambda: [w for w in windows() if w != settings])[0]
    wait_for(30, "the countdown window was not maximised",
             lambda: '_NET_WM_STATE_MAXIMIZED_VERT' in run('xprop', '-id', countdown, '_NET_WM_STATE'))

    run('xdotool', 'mousemove', '--window', countdown, '300', '200')
    wait_for(15, "the pointer still shows over the maximised countdown window after 3 s at rest",
             lambda: not pointer_drawn())
    run('xdotool', 'mousemove', '--window', countdown, '320', '220')
    wait_for(10, "the pointer did not come back at a move", pointer_drawn)
    wait_for(15, "the pointer did not hide again", lambda: not pointer_drawn())

    run('xdotool', 'click', '1')
    wait_for(30, "a press on the line, the pointer hidden, did not open the font dialog",
             lambda: len(windows()) >= 3)
    print("pointer: hidden over the maximised countdown window at rest, back at a move; "
          "a press on the line opens the font dialog")


if __name__ == '__main__':
    main()
