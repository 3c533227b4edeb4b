"""What the scripts that drive the real program share: waits with a deadline that name the step that
did not happen, running a tool, the program and the stand-ins ended whatever happens, and where the
settings window's controls lie, as the window's own table says (the layout_points tool prints it).
"""

import subprocess
import time


class StepFailed(Exception):
    pass


def wait_for(seconds, what, probe, interval=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(interval)
    raise StepFailed(f"{what} within {seconds} s")


def run(*command):
    return subprocess.run([str(part) for part in command], capture_output=True, text=True, check=False).stdout


def x_windows(process):
    """The X windows that the process shows, as xdotool lists them; fails once the process has ended."""
    if process.poll() is not None:
        raise StepFailed(f"{process.args[0]} ended with exit code {process.returncode}")
    return [int(w) for w in run('xdotool', 'search', '--onlyvisible', '--pid', process.pid).split()]


def end(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def settings_points(layout_points):
    """The middle of each control of the settings window, by name, in client coordinates."""
    points = {}
    for line in run(layout_points).splitlines():
        name, x, y = line.split()
        points[name] = (int(x), int(y))
    if '按钮1' not in points:
        raise StepFailed(f"no points from {layout_points}")
    return points


def gone(error):
    """Whether an error of the accessibility library says that what was read is no more: an object of
    a window that has closed, whose path the program no longer serves, or the whole program."""
    from gi.repository import GLib

    return (isinstance(error, GLib.GError) and error.domain == 'atspi_error'
            and (error.code == 0 or error.message.startswith('No such object path')))


def unless_gone(read, *arguments):
    """read(*arguments), or None where what it reads has left the bus meanwhile, as a closing window's
    objects do at any moment. Any other error, such as a call left unanswered, is raised."""
    from gi.repository import GLib

    try:
        return read(*arguments)
    except GLib.GError as error:
        if gone(error):
            return None
        raise


def descendants(node):
    """Every node below an accessibility node, depth first. A node that has gone has no children (the
    library counts -1 for it)."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name=None):
    """The first node below this one with this role (an Atspi.Role) and accessible name, or None. The
    name may be a test of the name instead, or None for any. Roles are compared as constants: their
    names change between AT-SPI releases ("push button" is "button" from 2.56 on). A node that goes
    while it is searched, as a closing window's do, is not found (its name reads empty)."""
    for child in descendants(node):
        if unless_gone(child.get_role) != role:
            continue
        if name is None or (name(child.get_name()) if callable(name) else child.get_name() == name):
            return child
    return None


def windows(app):
    """The application's windows that are open: one that closes while they are listed is left out."""
    listed = (app.get_child_at_index(i) for i in range(app.get_child_count()))
    return [window for window in listed if window is not None and unless_gone(window.get_role) is not None]


def accessible_application(program):
    """The program's application on the accessibility bus once it shows a window; None before."""
    from gi.repository import Atspi

    # A call waits up to 10 s for the program's answer, not the library's 0.8 s, which a sanitizer
    # build on a loaded machine can miss; none is cut short in the program's first 40 s (not 15 s).
    Atspi.set_timeout(10000, 40000)
    if program.poll() is not None:
        raise StepFailed(f"the program ended with exit code {program.returncode}")
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and unless_gone(app.get_process_id) == program.pid and app.get_child_count() > 0:
            return app
    return None


def check_cadence(run, lines, length):
    """One countdown of `length` seconds as it was shown: (time in seconds, line) at each change of the
    line, from the press of 设置 on. Each second from length - 1 down to 0 is shown exactly once, in
    order, about a second after the one before: never a second twice, one skipped, or the last run's
    line. The texts around the time are empty."""
    expected = [f"0时0分{second}秒" for second in range(length - 1, -1, -1)]
    shown = [(at, line) for at, line in lines if line in expected or "时" in line]
    if [line for _, line in shown] != expected:
        raise StepFailed(f"run {run}: the line showed {[line for _, line in shown]}, not {expected}")
    gaps = [round(later[0] - earlier[0], 3) for earlier, later in zip(shown, shown[1:])]
    # Wide bounds, for a loaded machine: a second shown twice leaves a gap of 2 s, a skipped one
    # a gap near 0.
    if any(not 0.4 <= gap <= 1.6 for gap in gaps):
        raise StepFailed(f"run {run}: the seconds came {gaps} s apart, not about one second each")
