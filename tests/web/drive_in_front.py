"""The countdown window in front of the lesson, in countdown.html opened from disk, in one browser engine
(engines.py). Where the browser has Document Picture-in-Picture (Chromium, also headless, and the
Firefox ESR that Debian has now), 设置 opens the countdown window as a window of its own: the line
counts there and nowhere else, the completion options act there, a click and a tap on the line open
the font dialog there, whole, and the user closing that window closes the countdown window. Where the
browser refuses that window (told no here) or has none (WebKit, an older Firefox), the countdown
window is the panel in the tab, and a tap on its line opens the font dialog as a click does, where
the engine's driver can send a touch.
Usage: drive_in_front.py ENGINE countdown.html"""

import pathlib
import re
import sys
import tempfile

from drive_page import FULL, LINE, PRELUDE, Page, drive, no_page_error, step
from engines import StepFailed, engine, wait_for

# Before the page's own prelude: the browser's Document Picture-in-Picture kept, and counted. The
# window it opens gets a stand-in for the screen wake lock, as the tab does, counted apart; or, for
# the case that needs it, every request is refused as a browser may refuse it.
OWN_PRELUDE = r"""
window.keepPictureInPicture = true;
window.frontLog = {asked: null, opened: 0, held: 0, taken: 0};

// The kind of pointer that pressed last in the tab, or in the window of its own. A tap's imitated
// mouse events are held back, as a browser may hold them back: only the pointer's own events tell the
// page of a tap.
window.lastPointer = null;
function holdBackImitation(view) {
  view.addEventListener('pointerdown', function (event) {
    view.lastPointer = event.pointerType;
    if (event.pointerType !== 'mouse')
      event.preventDefault();
  }, true);
}
holdBackImitation(window);
if (window.documentPictureInPicture) {
  const api = documentPictureInPicture, request = api.requestWindow.bind(api);
  // A window's locks go with it, as the browser releases them when its document goes.
  const lockOf = function (front) {
    const held = [];
    front.addEventListener('pagehide', function () { held.slice().forEach(function (s) { s.release(); }); });
    return {request: async function (type) {
      frontLog.taken++; frontLog.held++;
      const sentinel = new EventTarget();
      sentinel.released = false; sentinel.type = type;
      sentinel.release = async function () {
        if (sentinel.released) return;
        sentinel.released = true; frontLog.held--;
        held.splice(held.indexOf(sentinel), 1);
        sentinel.dispatchEvent(new Event('release'));
      };
      held.push(sentinel);
      return sentinel;
    }};
  };
  api.requestWindow = function (options) {
    frontLog.asked = options;
    if (window.refusePictureInPicture)
      return Promise.reject(new DOMException('refused for the test', 'NotAllowedError'));
    return request(options).then(function (front) {
      frontLog.opened++;
      const frontLock = lockOf(front);
      Object.defineProperty(front.Navigator.prototype, 'wakeLock', {get: () => frontLock, configurable: true});
      front.addEventListener('error', function (e) { pageErrors.push('in its own window: ' + String(e.message)); });
      holdBackImitation(front);
      return front;
    });
  };
}
"""

# The line in the window of its own while it is shown there, read from the tab; null otherwise.
FRONT = "const w = window.documentPictureInPicture && documentPictureInPicture.window; if (!w) return null;"
FRONT_LINE = FRONT + ("const l = w.document.querySelector('[data-control=\"透明标签1\"]');"
                      "return l && l.offsetParent ? l.textContent : null")


SCREEN = '{1920x1080}'  # headless Chromium's --screen-info


def copy_of(page_file, folder, refused=False):
    html = page_file.read_text(encoding='utf-8').replace(
        '<head>', '<head>\n<script>' + ('window.refusePictureInPicture = true;' if refused else '')
        + OWN_PRELUDE + '</script>\n<script>' + PRELUDE + '</script>', 1)
    copy = pathlib.Path(folder) / ('refused.html' if refused else 'countdown.html')
    copy.write_text(html, encoding='utf-8')
    return copy


class InFront(Page):
    """The page with its window of its own: the tab is window 0, that window 1."""

    def front_open(self):
        return self.js(FRONT + 'return true') is True

    def front_line(self):
        return self.js(FRONT_LINE)

    def wait_front_line(self, seconds, what, pattern):
        try:
            return wait_for(seconds, what, lambda: re.search(pattern, self.front_line() or ''))
        except StepFailed as failure:
            raise StepFailed(f'{failure}; its line shows {self.front_line()!r}') from None

    def in_front(self, action):
        """Runs `action` with the commands going to the window of its own, and comes back to the tab."""
        self.browser.use_window(1)
        try:
            return action()
        finally:
            self.browser.use_window(0)

    def close_front(self):
        """The user closes the window of its own."""
        self.browser.use_window(1)
        self.browser.close_window()

    def tab_line(self):
        """The line as the tab itself shows it, whatever a window of its own shows."""
        return self.js("const l = document.querySelector(arguments[0]); return l && l.offsetParent ? l.textContent : null",
                       LINE)

    def panel_in_tab(self):
        """How many countdown windows the tab holds: none while the window of its own has it."""
        return self.js("return document.querySelectorAll('section[aria-label=\"倒计时\"]').length")

    def opened(self, seconds='', minutes='', before='', done=''):
        self.start(minutes=minutes, seconds=seconds, before=before, done=done)
        wait_for(5, 'the countdown window open in a window of its own',
                 lambda: self.front_open() and self.browser.windows() == 2)


def line_middle(page):
    return page.js('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                   'return [r.left + r.width / 2, r.top + r.height / 2]', LINE)


# The font dialog open in the document this runs in, and where it lies in that document's viewport.
DIALOG_BOX = ("const d = document.querySelector('dialog[open]'); if (!d) return null;"
              "const r = d.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight]")


def whole(box):
    left, top, right, bottom, width, height = box
    return left >= 0 and top >= 0 and right <= width and bottom <= height


def press_line(page, how):
    """A click (the primary mouse button) or a finger's tap on the middle of the line. False where the
    engine's driver sends its tap as the mouse (WebKitGTK's does), which shows nothing of a tap."""
    x, y = line_middle(page)
    if how == 'click':
        page.browser.pointer([('down', x, y), ('up', x, y)])
        return True
    page.browser.tap(x, y)
    sent = wait_for(3, 'the tap reaching the page', lambda: page.js('return window.lastPointer'))
    page.js('window.lastPointer = null')
    return sent != 'mouse'


def window_of_its_own(page):
    step('设置 opens the countdown window as a window of its own at its size; the line counts there and nowhere else')
    page.opened(minutes='1', seconds='2', before='距离下课还有')
    if page.js('return frontLog.asked') != {'width': 380, 'height': 365}:
        raise StepFailed(f'the window was asked for at {page.js("return frontLog.asked")}, not 380 × 365')
    page.wait_front_line(5, 'the line 距离下课还有0时1分1秒 in its window', r'^距离下课还有0时1分1秒$')
    page.wait_front_line(3, 'the next second in its window', r'^距离下课还有0时0分60秒$')
    if page.panel_in_tab() or page.tab_line() is not None:
        raise StepFailed('the tab shows the countdown window too')
    if page.js('return frontLog.held') != 1:
        raise StepFailed(f'the screen is not kept awake from the window: {page.js("return frontLog")}')

    step("the window counts on while the tab's timeouts are held back, as a browser holds back a hidden tab's")
    page.js('timerThrottle.on = true')
    try:
        page.wait_front_line(4, 'two more seconds in its window with the tab held back', r'^距离下课还有0时0分5[0-8]秒$')
    finally:
        page.js('timerThrottle.on = false')

    step('the line follows the window as the user resizes it')
    page.in_front(lambda: page.browser.resize_window(520, 420) or page.browser.fit_viewport(512, 326))
    size = FRONT + "return [w.innerWidth, w.document.querySelector('[data-control=\"透明标签1\"]').offsetWidth]"
    wait_for(5, 'the line as wide as its resized window', lambda: page.js(size)[0] == page.js(size)[1] < 520)


def font_dialog_in_front(page):
    confirmed = []
    for how in ('click', 'tap', 'tap'):
        confirming = how == 'tap' and confirmed == []
        step(f'a {how} on the line opens the font dialog in that window, whole; '
             + ('Enter confirms it' if confirming else 'Esc closes it'))
        # A small window, smaller than the dialog, as the user may leave it, where the driver can size
        # the window itself.
        page.in_front(lambda: page.browser.resize_window(400, 300))

        def dialog():
            if not press_line(page, how):
                raise StepFailed(f'the driver sent the {how} as the mouse')
            wait_for(5, f'the font dialog open in the window after a {how}', lambda: page.js(DIALOG_BOX))
            wait_for(5, 'the dialog whole inside the window', lambda: whole(page.js(DIALOG_BOX)))
            page.control('dialog', '字体')
            if confirming:
                # Confirmed, the dialog's choice reaches the line in that window.
                page.type('大小', '40', roles=('combobox', 'spinbutton', 'textbox'))
                page.browser.key('Enter')
                wait_for(5, 'Enter confirmed the dialog at 40 px', lambda: not page.js(DIALOG_BOX) and page.js(
                    "return getComputedStyle(document.querySelector(arguments[0])).fontSize", LINE) == '40px')
            else:
                page.browser.key('Escape')
                wait_for(3, 'the dialog closed by Esc', lambda: not page.js(DIALOG_BOX))
        page.in_front(dialog)
        if how == 'tap':
            confirmed.append(confirming)
        if page.dialog_open():
            raise StepFailed('the tab has a font dialog open')


def closed_by_user(page):
    step('closing that window closes the countdown window, and the next 设置 opens a new one')
    page.close_front()
    wait_for(5, 'the window of its own gone', lambda: not page.front_open() and page.browser.windows() == 1)
    wait_for(5, 'the countdown window closed, not back in the tab', lambda: page.panel_in_tab() == 0)
    if page.js('return frontLog.held') != 0:
        raise StepFailed(f'the window left the screen kept awake: {page.js("return frontLog")}')
    page.opened(minutes='2')
    page.wait_front_line(5, 'the new window counting', r'^0时1分59秒$')
    if page.js('return frontLog.opened') != 2:
        raise StepFailed(f'{page.js("return frontLog.opened")} windows opened for two presses of 设置')
    page.close_front()
    wait_for(5, 'the countdown window closed', lambda: not page.front_open() and page.panel_in_tab() == 0)


def completion_in_front(page):
    step('at zero the end text comes in that window')
    page.check('倒计时完毕是否显示内容', True)
    page.opened(seconds='2', done='下课了')
    page.wait_front_line(8, 'the end text in its window', r'^下课了$')
    page.close_front()
    wait_for(5, 'the countdown window closed', lambda: not page.front_open() and page.panel_in_tab() == 0)
    page.check('倒计时完毕是否显示内容', False)

    step('with the close option the window closes itself at zero')
    page.check('倒计时完毕是否关闭倒计时页面', True)
    page.opened(seconds='2')
    wait_for(8, 'the window of its own closed at zero',
             lambda: not page.front_open() and page.browser.windows() == 1)
    if page.panel_in_tab():
        raise StepFailed('the countdown window came back into the tab at zero')
    page.check('倒计时完毕是否关闭倒计时页面', False)


def full_screen_in_tab(page):
    step('with 全屏倒计时 the countdown window goes full screen from the tab, as before, in no window of its own')
    page.check('全屏倒计时', True)
    opened = page.js('return frontLog.opened')
    page.start(minutes='3')
    wait_for(5, 'the countdown window full screen', lambda: page.js(FULL))
    if page.front_open() or page.js('return frontLog.opened') != opened:
        raise StepFailed('a full-screen countdown opened a window of its own')
    if page.js('return !!document.fullscreenElement'):
        page.js('document.exitFullscreen()')
    else:
        page.browser.key('Escape')
    wait_for(5, 'full screen left', lambda: not page.js(FULL))
    page.close_countdown()
    page.check('全屏倒计时', False)


def panel_in_tab(page, engine_name, why):
    step(f'{why}: the countdown window is the panel in the tab, shown, and counts there')
    page.start(minutes='1', seconds='2')
    page.wait_line(5, 'the line in the panel', r'^0时1分1秒$')
    if page.js("return getComputedStyle(document.querySelector('section[aria-label=\"倒计时\"]')).visibility") != 'visible':
        raise StepFailed('the panel is there but not shown')
    for how in ('click', 'tap'):
        step(f'a {how} on the panel\'s line opens the font dialog, whole; Esc closes it')
        if not press_line(page, how):
            print(f'   {engine_name}\'s driver sends its tap as the mouse; the tap is left out here')
            page.control('dialog', '字体')
            page.browser.key('Escape')
            wait_for(3, 'the dialog closed by Esc', lambda: not page.dialog_open())
            continue
        page.control('dialog', '字体')
        wait_for(3, 'the dialog whole on the page', lambda: whole(page.js(DIALOG_BOX)))
        page.browser.key('Escape')
        wait_for(3, 'the dialog closed by Esc', lambda: not page.dialog_open())
    page.close_countdown()


def run(engine_name, page_file):
    # On a screen of a common size: headless Chromium's own, 800 × 600, holds its windows of their own
    # to a fraction of it, smaller than the font dialog.
    size = (1280, 800, SCREEN) if engine_name == 'chromium' else ()
    with tempfile.TemporaryDirectory() as folder:
        with engine(engine_name, *size) as browser:
            page = InFront(browser)
            browser.open(copy_of(page_file, folder).as_uri())
            page.program_ready()
            in_front = page.js('return !!window.documentPictureInPicture')
            if in_front:
                window_of_its_own(page)
                font_dialog_in_front(page)
                closed_by_user(page)
                completion_in_front(page)
                full_screen_in_tab(page)
            elif engine_name == 'chromium':
                raise StepFailed('this Chromium has no Document Picture-in-Picture')
            else:
                panel_in_tab(page, engine_name, 'no Document Picture-in-Picture')
            no_page_error(page)
        if in_front:
            with engine(engine_name, *size) as browser:
                page = Page(browser)
                browser.open(copy_of(page_file, folder, refused=True).as_uri())
                page.program_ready()
                panel_in_tab(page, engine_name, 'the window of its own refused')
                if page.js('return frontLog.asked') is None:
                    raise StepFailed('the window of its own was never asked for; the case shows nothing')
                no_page_error(page)


if __name__ == '__main__':
    sys.exit(drive(run))
