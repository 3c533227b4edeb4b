#!/usr/bin/python3
"""The real program on X11 keeps its countdown window in front of the lesson and leaves it the keys.

A slide show's stand-in (lesson_window: maximised, one plain colour, counting the Page Down keys it
gets) takes the keyboard after 设置 has opened the countdown window of normal size. The countdown
window asks the window manager to keep it above (_NET_WM_STATE_ABOVE), opened without taking the
keyboard from the settings window, and its line is what the screen shows at its place, over the
lesson, at every refresh down to zero and the end text, while the lesson keeps the keyboard and
receives the clicker's Page Down. A click on the line opens the font dialog in front of it; once Esc
has closed the dialog, the lesson has the keyboard again and its Page Down, and the countdown window
is still in front.
Maximised by the user through its frame it asks no more, and again once restored; opened maximised
(全屏倒计时) it never asks, and takes the keyboard as an ordinary window does. Every wait has a
deadline; on failure everything is ended and the failing step is named. Run it on an X display with a
window manager (see with_x_session.sh).
"""

import hashlib
import os
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed, end, run, settings_points, wait_for, x_windows

LESSON_COLOUR = (255, 0, 255)
started = []


def wm_state(window):
    """The window's _NET_WM_STATE as the window manager keeps it; fails once the window has gone."""
    answer = run('xprop', '-id', str(window), '_NET_WM_STATE')
    if '_NET_WM_STATE' not in answer:
        raise StepFailed(f"window {window} has gone")
    return answer


def active_window():
    answer = run('xprop', '-root', '_NET_ACTIVE_WINDOW')
    return int(answer.split('#')[-1].strip().split(',')[0], 16) if '#' in answer else 0


def stacking():
    """The windows the window manager manages, bottom to top."""
    answer = run('xprop', '-root', '_NET_CLIENT_LIST_STACKING')
    return [int(w, 16) for w in answer.split('#')[-1].replace(',', ' ').split()] if '#' in answer else []


def client_area(window):
    """The window's client area on the screen, (left, top, width, height)."""
    fields = {}
    for line in run('xwininfo', '-id', str(window)).splitlines():
        name, _, value = line.strip().partition(':')
        fields[name] = value.strip()
    if 'Width' not in fields:
        raise StepFailed(f"window {window} has gone")
    return (int(fields['Absolute upper-left X']), int(fields['Absolute upper-left Y']), int(fields['Width']),
            int(fields['Height']))


class Screen:
    """What the X server shows, from one screenshot of the root window."""

    def __init__(self):
        shot = subprocess.run(['import', '-window', 'root', '-depth', '8', 'ppm:-'], capture_output=True,
                              check=False).stdout
        # "P6", the width, the height and the largest value, each followed by one blank, then the pixels.
        header = re.match(rb'P6\s(\d+)\s(\d+)\s255\s', shot)
        if not header:
            raise StepFailed("no screenshot of the screen")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = shot[header.end():]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def area(self, left, top, width, height):
        """The pixels of a rectangle, as far as it lies on the screen, row by row."""
        left, top = max(0, left), max(0, top)
        right, bottom = min(self.width, left + width), min(self.height, top + height)
        return b''.join(self.pixels[3 * (y * self.width + left):3 * (y * self.width + right)]
                        for y in range(top, bottom))


def lesson_share(pixels):
    """The share of these pixels in the lesson's colour."""
    count = len(pixels) // 3
    lesson = sum(1 for i in range(0, len(pixels), 3) if tuple(pixels[i:i + 3]) == LESSON_COLOUR)
    return lesson / max(1, count)


def lesson_beside(screen):
    """Whether the lesson shows at the right edge of the screen, away from the program's windows."""
    return screen.pixel(screen.width - 20, screen.height // 2) == LESSON_COLOUR


class Lesson:
    def __init__(self, binary):
        self.process = subprocess.Popen([binary], stdout=subprocess.PIPE, text=True,
                                        env=dict(os.environ, QT_QPA_PLATFORM='xcb'))
        started.append(self.process)
        self.pages = 0
        threading.Thread(target=self.read, daemon=True).start()
        self.window = wait_for(40, "the lesson's window did not appear", lambda: x_windows(self.process))[0]

    def read(self):
        for line in self.process.stdout:
            if line.startswith('page down'):
                self.pages = int(line.split()[-1])

    def take_keyboard(self):
        run('xdotool', 'windowactivate', '--sync', str(self.window))
        wait_for(20, "the lesson was not maximised",
                 lambda: '_NET_WM_STATE_MAXIMIZED_VERT' in wm_state(self.window))
        wait_for(20, "the lesson did not take the keyboard", lambda: active_window() == self.window)

    def turn_pages(self, count):
        """The clicker's Page Down, to whichever window has the keyboard; the lesson must get each."""
        before = self.pages
        for _ in range(count):
            run('xdotool', 'key', 'Next')
        wait_for(20, f"the lesson received {self.pages - before} of {count} Page Down keys",
                 lambda: self.pages == before + count)


class Program:
    def __init__(self, binary, points):
        self.process = subprocess.Popen([binary], env=dict(os.environ, QT_QPA_PLATFORM='xcb'))
        started.append(self.process)
        self.points = points
        # A sanitizer build on a busy machine can take many seconds to show its first window.
        self.settings = wait_for(40, "the settings window did not appear", lambda: x_windows(self.process)[:1])[0]
        run('xdotool', 'windowactivate', '--sync', str(self.settings))
        wait_for(20, "the settings window did not take the keyboard", lambda: active_window() == self.settings)

    def click(self, name):
        x, y = self.points[name]
        run('xdotool', 'mousemove', '--window', str(self.settings), str(x), str(y), 'click', '1')

    def type_into(self, name, text):
        self.click(name)
        run('xdotool', 'type', '--delay', '40', text)

    def press_start(self):
        self.click('按钮1')
        return wait_for(30, "no countdown window after pressing 设置",
                        lambda: [w for w in x_windows(self.process) if w != self.settings])[0]

    def end(self):
        end(self.process)


def counting(countdown):
    """Waits until the countdown window's line has changed once, a refresh after it opened."""
    first = Screen().area(*client_area(countdown))
    wait_for(20, "the countdown window's line did not change", lambda: Screen().area(*client_area(countdown)) != first)


def in_front_of_the_lesson(program_binary, points, lesson_binary):
    program = Program(program_binary, points)
    program.click('选择框3')
    program.type_into('编辑框_完', 'END')
    program.type_into('编辑框_秒', '10')
    countdown = program.press_start()
    wait_for(20, "the countdown window does not ask to be kept above (_NET_WM_STATE_ABOVE)",
             lambda: '_NET_WM_STATE_ABOVE' in wm_state(countdown))
    counting(countdown)
    if active_window() != program.settings:
        raise StepFailed(f"opening the countdown window moved the keyboard from the settings window to "
                         f"{active_window()}")

    lesson = Lesson(lesson_binary)
    lesson.take_keyboard()
    wait_for(20, "the lesson does not show beside the countdown window", lambda: lesson_beside(Screen()))
    # Every refresh from here on, down to zero and the end text, which then stays.
    place = client_area(countdown)
    shown, last_change = set(), time.monotonic()
    deadline = time.monotonic() + 60
    while time.monotonic() - last_change < 3:
        if time.monotonic() > deadline:
            raise StepFailed("the countdown window's line never came to rest within 60 s")
        screen = Screen()
        line = screen.area(*place)
        if lesson_share(line) > 0.01:
            raise StepFailed(f"the lesson covers {lesson_share(line):.0%} of the countdown window")
        if not lesson_beside(screen):
            raise StepFailed("the lesson no longer shows beside the countdown window")
        if active_window() != lesson.window:
            raise StepFailed(f"the lesson lost the keyboard to window {active_window()} at a refresh")
        picture = hashlib.sha1(line).digest()
        if picture not in shown:
            shown.add(picture)
            last_change = time.monotonic()
        time.sleep(0.1)
    if len(shown) < 4:
        raise StepFailed(f"the countdown window showed {len(shown)} pictures in front of the lesson, "
                         "not three refreshes and the end text")
    lesson.turn_pages(3)
    if '_NET_WM_STATE_ABOVE' not in wm_state(countdown):
        raise StepFailed("the countdown window stopped asking to be kept above")

    # A click on the line opens the font dialog in front of the countdown window, not behind it.
    run('xdotool', 'mousemove', '--window', str(countdown), '100', '100', 'click', '1')
    dialog = wait_for(30, "a click on the line did not open the font dialog",
                      lambda: [w for w in x_windows(program.process) if w not in (program.settings, countdown)])[0]
    wait_for(20, "the font dialog opened behind the countdown window",
             lambda: stacking().index(dialog) > stacking().index(countdown) if dialog in stacking() else False)
    run('xdotool', 'key', '--window', str(dialog), 'Escape')
    wait_for(20, "Esc did not close the font dialog", lambda: dialog not in x_windows(program.process))
    # Once it has closed, the keyboard is the lesson's again, as it was before the click: the clicker's
    # Page Down, sent to whichever window has the keyboard, turns its slides, and the countdown window
    # is still in front of it.
    wait_for(20, "the lesson did not get the keyboard back once the font dialog had closed (it is with "
             f"window {active_window()})", lambda: active_window() == lesson.window)
    lesson.turn_pages(2)
    if active_window() != lesson.window:
        raise StepFailed(f"the keyboard went from the lesson to window {active_window()} after the font dialog")
    wait_for(20, "the lesson covers the countdown window after the font dialog",
             lambda: stacking().index(countdown) > stacking().index(lesson.window)
             and lesson_share(Screen().area(*client_area(countdown))) <= 0.01)
    if '_NET_WM_STATE_ABOVE' not in wm_state(countdown):
        raise StepFailed("the countdown window stopped asking to be kept above after the font dialog")

    # The user maximises it through its frame, and restores it.
    run('wmctrl', '-i', '-r', hex(countdown), '-b', 'add,maximized_vert,maximized_horz')
    wait_for(20, "the countdown window was not maximised through its frame",
             lambda: '_NET_WM_STATE_MAXIMIZED_VERT' in wm_state(countdown))
    wait_for(20, "the countdown window, maximised, still asks to be kept above",
             lambda: '_NET_WM_STATE_ABOVE' not in wm_state(countdown))
    run('wmctrl', '-i', '-r', hex(countdown), '-b', 'remove,maximized_vert,maximized_horz')
    wait_for(20, "the countdown window, restored, does not ask to be kept above again",
             lambda: '_NET_WM_STATE_ABOVE' in wm_state(countdown))
    if countdown not in x_windows(program.process):
        raise StepFailed("the countdown window was built anew along the way")
    program.end()
    end(lesson.process)
    print(f"in front: kept above over the lesson through {len(shown)} pictures down to the end text; "
          "the lesson kept the keyboard and its Page Down, and had them back after the font dialog; maximised through the frame, not kept above")


def maximised_is_ordinary(program_binary, points):
    program = Program(program_binary, points)
    program.click('选择框1')
    program.type_into('编辑框_秒', '30')
    countdown = program.press_start()
    wait_for(20, "the countdown window did not open maximised",
             lambda: '_NET_WM_STATE_MAXIMIZED_VERT' in wm_state(countdown))
    counting(countdown)
    if '_NET_WM_STATE_ABOVE' in wm_state(countdown):
        raise StepFailed("the countdown window opened maximised (全屏倒计时) asks to be kept above")
    # As any window that the user's press opens, it has the keyboard, not the settings window behind it.
    wait_for(20, "the countdown window opened maximised did not take the keyboard",
             lambda: active_window() == countdown)
    program.end()
    print("maximised: an ordinary window, not kept above, with the keyboard")


def main():
    points = settings_points(sys.argv[2])
    try:
        in_front_of_the_lesson(sys.argv[1], points, sys.argv[3])
        maximised_is_ordinary(sys.argv[1], points)
    except StepFailed as failure:
        print(f"in front of the lesson: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        for process in started:
            end(process)


if __name__ == '__main__':
    main()
