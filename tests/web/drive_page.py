"""countdown.html end to end, opened from disk with nothing from the network, in one browser engine
(engines.py: chromium, firefox or webkit), and driven as a screen reader user would find it: every
control by its role and accessible name as that engine computes them. The cases are written once for
every engine; where an engine cannot show a case, the case says so and is left out there. Each step
names itself when it fails; the browser is ended whatever happens.
Usage: drive_page.py ENGINE countdown.html"""

import pathlib
import re
import sys
import tempfile
import time

from engines import ENGINES, HERE, StepFailed, engine, find, wait_for
from driving import check_cadence  # noqa: E402 (engines.py puts tests/lib on the path)

# Runs before the page's own script in the test copy of the page: it stands in for the screen wake
# lock and counts what the page does with it, collects the page's uncaught errors (not every engine's
# driver reads the console), lets a case hold back the page's timeouts as a browser throttles those
# of a hidden page, and lets a case hide and show the page where the engine's driver cannot.
PRELUDE = r"""
window.pageErrors = [];
addEventListener('error', function (e) { pageErrors.push(String(e.message)); });
addEventListener('unhandledrejection', function (e) {
  pageErrors.push('unhandled rejection: ' + String(e.reason && e.reason.message || e.reason));
});

window.wakeLog = {taken: 0, released: 0, held: 0};
const fakeLock = {request: async function (type) {
  wakeLog.taken++; wakeLog.held++;
  const sentinel = new EventTarget();
  sentinel.released = false; sentinel.type = type;
  sentinel.release = async function () {
    if (sentinel.released) return;
    sentinel.released = true; wakeLog.released++; wakeLog.held--;
    sentinel.dispatchEvent(new Event('release'));
  };
  return sentinel;
}};
Object.defineProperty(Navigator.prototype, 'wakeLock', {get: () => fakeLock, configurable: true});
// The browser lets go of every wake lock when the page is hidden.
const heldLocks = new Set();
const request = fakeLock.request;
fakeLock.request = async function (type) {
  const sentinel = await request(type);
  heldLocks.add(sentinel);
  sentinel.addEventListener('release', () => heldLocks.delete(sentinel));
  return sentinel;
};
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden')
    heldLocks.forEach(sentinel => sentinel.release());
});

// While held back, a timeout that comes due is put off by a minute, as a throttled page's would be.
window.timerThrottle = {on: false, putOff: 0};
(function () {
  const realSet = window.setTimeout.bind(window), realClear = window.clearTimeout.bind(window);
  const current = new Map();
  window.setTimeout = function (callback, delay, ...rest) {
    if (typeof callback !== 'function')
      return realSet(callback, delay, ...rest);
    let outer;
    const fire = function () {
      if (timerThrottle.on) {
        timerThrottle.putOff++;
        current.set(outer, realSet(fire, 60000));
        return;
      }
      current.delete(outer);
      callback(...rest);
    };
    outer = realSet(fire, delay);
    current.set(outer, outer);
    return outer;
  };
  window.clearTimeout = function (handle) {
    realClear(current.has(handle) ? current.get(handle) : handle);
    current.delete(handle);
  };
})();

// The countdown window is a panel in the tab, as a browser without Document Picture-in-Picture shows
// it; drive_in_front.py keeps the browser's and meets the window of its own.
if (!window.keepPictureInPicture)
  Object.defineProperty(window, 'documentPictureInPicture', {value: undefined, configurable: true});

window.setPageHidden = function (hidden) {
  Object.defineProperty(document, 'visibilityState', {get: () => hidden ? 'hidden' : 'visible', configurable: true});
  Object.defineProperty(document, 'hidden', {get: () => hidden, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
};
"""

LINE = 'section[aria-label="倒计时"] [data-control="透明标签1"]'


def test_copy(page_file, folder, held=False):
    """The page with the prelude as the first thing in its head, beside where it was built. A held copy
    does not start the program's script by itself, as on a slow machine that is still reading it;
    release_program() starts it."""
    html = page_file.read_text(encoding='utf-8').replace('<head>', '<head>\n<script>' + PRELUDE + '</script>', 1)
    if held:
        html = html.replace('id="countdown-program"', 'id="countdown-program-held"', 1)
    copy = pathlib.Path(folder) / ('countdown-held.html' if held else 'countdown.html')
    copy.write_text(html, encoding='utf-8')
    return copy


AXE = HERE / 'firefox' / 'node_modules' / 'axe-core' / 'axe.min.js'


class Page:
    """The page as the cases use it, on top of one engine's commands."""

    def __init__(self, browser):
        self.browser = browser

    def js(self, script, *args):
        return self.browser.run(script, *args)

    def control(self, roles, name, seconds=5):
        return find(self.browser, roles, name, seconds)

    def type(self, name, text, roles='textbox'):
        self.browser.type(text, self.control(roles, name))

    def check(self, name, on):
        self.control('checkbox', name)
        if self.js('return document.querySelector("[data-found]").checked') != on:
            self.browser.click()

    def press(self, name):
        self.control('button', name)
        self.browser.click()

    def line(self):
        """The countdown window's display line while it is shown, in the tab or in a window of its own."""
        return self.js("const own = window.documentPictureInPicture && documentPictureInPicture.window;"
                       "for (const d of [document, own && own.document]) {"
                       "  const l = d && d.querySelector(arguments[0]);"
                       "  if (l && l.offsetParent) return l.textContent;"
                       "}"
                       "return null", LINE)

    def wait_line(self, seconds, what, pattern):
        try:
            return wait_for(seconds, what, lambda: (self.line() or '') if re.search(pattern, self.line() or '') else None)
        except StepFailed as failure:
            raise StepFailed(f'{failure}; the line shows {self.line()!r}') from None

    def countdown_open(self):
        return self.js("const own = window.documentPictureInPicture && documentPictureInPicture.window;"
                       "return [document, own && own.document].some(d => d && [...d.querySelectorAll('section')].some("
                       "p => !p.hidden && p.getAttribute('aria-label') === '倒计时'))")

    def panel_box(self, name):
        """A window's frame on the page: [left, top, right, bottom]."""
        return self.js("const r = [...document.querySelectorAll('section')].find("
                       "p => !p.hidden && p.getAttribute('aria-label') === arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.right, r.bottom]", name)

    def start(self, hours='', minutes='', seconds='', before='', after='', done=''):
        self.type('时', hours)
        self.type('分', minutes)
        self.type('秒', seconds)
        self.type('倒计时前内容', before)
        self.type('倒计时后内容', after)
        self.type('倒计时完毕显示内容', done)
        self.press('设置')

    def drag_countdown(self, dx, dy):
        """Drags the countdown window by its title bar, as a person would."""
        left, top, _, _ = self.panel_box('倒计时')
        x, y = left + 60, top + 12
        self.browser.pointer([('down', x, y), ('move', x + dx / 2, y + dy / 2), ('up', x + dx, y + dy)])
        wait_for(5, 'the countdown window dragged', lambda: abs(self.panel_box('倒计时')[0] - (left + dx)) <= 2)

    def close_countdown(self):
        """By its × in the tab, or, where it is in a window of its own, by closing that window."""
        if not self.js("const own = window.documentPictureInPicture && documentPictureInPicture.window;"
                       "if (!own) return false; own.close(); return true"):
            self.press('关闭')
        wait_for(5, 'the countdown window closed', lambda: not self.countdown_open())

    def settings_reachable(self):
        """Whether 设置 is what a click at its middle would reach: nothing covers it."""
        return self.js("const b = [...document.querySelectorAll('button')].find(e => e.textContent === '设置');"
                       "const r = b.getBoundingClientRect();"
                       "return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === b")

    def dialog_open(self):
        return self.js('return !!document.querySelector("dialog[open]")')

    def mark(self, name):
        """When the page marked `name`, in its own milliseconds; None before it did."""
        return self.js('const m = performance.getEntriesByName(arguments[0]); return m.length ? m[0].startTime : null', name)

    def program_ready(self, seconds=30):
        """Waits until the program has the settings window and acts on its input."""
        wait_for(seconds, 'the program ready (its window-ready mark)', lambda: self.mark('window-ready') is not None)

    def value(self, roles, name):
        self.control(roles, name)
        return self.js('const e = document.querySelector("[data-found]"); return e.type === "checkbox" ? e.checked : e.value')


# Where the check box's caption (its control's child beside the marked box) lies outside its control's
# rectangle or over another control's: '' where it lies in neither.
CAPTION_SPILL = (
    "const box = document.querySelector('[data-found]'), control = box.parentElement;"
    "const caption = [...control.children].find(e => e !== box);"
    "if (caption.getAttribute('aria-hidden') !== 'true') return 'the caption is read a second time';"
    "const c = caption.getBoundingClientRect(), r = control.getBoundingClientRect();"
    "const where = (b) => `${b.top}..${b.bottom} × ${b.left}..${b.right}`;"
    "if (c.bottom > r.bottom + 0.5 || c.right > r.right + 0.5 || c.top < r.top - 0.5)"
    "  return `caption ${where(c)} outside ${where(r)}`;"
    "for (const other of control.parentElement.children) {"
    "  const o = other.getBoundingClientRect();"
    "  if (other !== control && o.height && c.left < o.right && o.left < c.right && c.top < o.bottom && o.top < c.bottom)"
    "    return `caption ${where(c)} over the control at ${where(o)}`;"
    "}"
    "return ''")
OPTIONS = ('全屏倒计时', '倒计时完毕是否关闭倒计时页面', '倒计时完毕是否显示内容')

# A caption that runs below its control's rectangle and into no other control's, in a window of that
# one control on the page, fitted as the page fits a window's: its font size once fitted, its height
# before and after, and its control's height.
TALL_CAPTION = (
    "const panel = document.createElement('div'), client = document.createElement('div');"
    "panel.className = 'panel'; panel.style.cssText = 'left: 0; top: 0';"
    "client.className = 'client'; client.style.cssText = 'width: 200px; height: 120px';"
    "client.dataset.smallestCaption = document.querySelector('.panel .client').dataset.smallestCaption;"
    "client.innerHTML = '<label class=\"check\" style=\"left: 10px; top: 10px; width: 100px; height: 27px\">'"
    "  + '<input type=\"checkbox\"><span aria-hidden=\"true\">倒计时完毕是否显示内容</span></label>';"
    "panel.appendChild(client); document.body.appendChild(panel);"
    "const control = client.firstElementChild, caption = control.lastElementChild;"
    "const full = caption.offsetHeight;"
    "countdownPage.fitCaptions(client);"
    "const fitted = [getComputedStyle(caption).fontSize, full, caption.offsetHeight, control.clientHeight];"
    "panel.remove();"
    "return fitted")


def step(name):
    print(f'-- {name}', flush=True)


def early_input(page, held_copy):
    """What a person does while the program's script is still read and compiled: the settings window is
    in the page, and the program takes it over with everything done in it."""
    step('before the program runs: the window is shown, its number boxes filter the first keystroke')
    page.browser.slow_cpu(4)
    page.browser.open(held_copy.as_uri())
    page.control('button', '设置', seconds=30)
    if page.mark('window-ready') is not None:
        raise StepFailed('the program ran although its script was held')
    for option in OPTIONS:
        page.control('checkbox', option)
        try:
            wait_for(5, f'before the program ran, the caption of {option} inside its control', lambda: not page.js(CAPTION_SPILL))
        except StepFailed as failure:
            raise StepFailed(f'{failure}: {page.js(CAPTION_SPILL)}') from None
    numbers = (('时', '0', '0'), ('分', '０x', '０'), ('秒', '5.b', '5'))
    for name, typed, kept in numbers:
        page.type(name, typed)
        if page.value('textbox', name) != kept:
            raise StepFailed(f'before the program ran, typing {typed!r} into {name} left {page.value("textbox", name)!r}, not {kept!r}')

    step('before the program runs: texts typed, an option ticked and 设置 pressed')
    page.type('倒计时前内容', '距离下课还有')
    page.type('倒计时后内容', '，请准备𠮷😀')
    page.check('倒计时完毕是否显示内容', True)
    page.press('设置')
    # Chromium alone drives an input method: its text is left unfinished while the program takes over,
    # and committed after. Elsewhere the text is typed.
    page.control('textbox', '倒计时完毕显示内容')
    page.browser.click()
    composing = page.browser.compose('下课')
    if not composing:
        page.type('倒计时完毕显示内容', '下课了')
    page.js(LINE_RECORDER, LINE)
    done_at = page.js('return performance.now()')
    if page.mark('window-ready') is not None or page.countdown_open():
        raise StepFailed('the program ran before the input was done; the case shows nothing')

    step('the program takes the window over as it was left, and starts the countdown pressed for, once')
    page.js('document.getElementById("countdown-program-held").id = "countdown-program"; countdownPage.startProgram()')
    page.program_ready(60)
    if page.mark('window-ready') <= done_at:
        raise StepFailed('the program was ready before the input was done')
    if composing:
        page.browser.commit('下课了')
    page.wait_line(30, 'the completion text, as ticked and typed', r'^下课了$')
    lines = [text for _, text in page.js(LINE_RECORDER, LINE)]
    counted = [text for text in lines if re.fullmatch(r'距离下课还有0时0分[0-4]秒，请准备𠮷😀', text)]
    if not counted or lines[-1] != '下课了':
        raise StepFailed(f'the countdown showed {lines}, not the lines of what was typed before the program ran')
    if page.js("return document.querySelectorAll('section[aria-label=\"倒计时\"]').length") != 1:
        raise StepFailed('the press started more than one countdown window')
    page.close_countdown()
    for name, value in [(name, kept) for name, _, kept in numbers] + [('倒计时完毕是否显示内容', True)]:
        got = page.value(('textbox', 'checkbox'), name)
        if got != value:
            raise StepFailed(f'{name} holds {got!r} after the program took over, not {value!r}')
    page.browser.slow_cpu(1)


def settings_window(page):
    step('the settings window is ready, each option met once, every caption inside its control')
    page.control('button', '设置', seconds=30)
    for name in ('时', '分', '秒', '倒计时前内容', '倒计时后内容', '倒计时完毕显示内容'):
        page.control('textbox', name)
    for option in OPTIONS:
        page.control('checkbox', option)
        # The caption is drawn beside the box and hidden from screen readers, which meet the option
        # once, by the box's own name; the drawn caption keeps within the box's rectangle.
        # Nor does it reach into another control's rectangle, where the window's rectangles overlap.
        spill = page.js(CAPTION_SPILL)
        if spill:
            raise StepFailed(f'{option}: {spill}')
    size, full, height, room = page.js(TALL_CAPTION)
    if full <= room:
        raise StepFailed(f'the caption made to run below its control is {full} px high in {room} px; the case shows nothing')
    if size == '12px' or height > room:
        raise StepFailed(f'a caption {full} px high in a control {room} px high, spilling below it alone, '
                         f'was left {height} px high at {size}')
    texts = page.browser.accessible_texts()
    if texts is not None:
        for option in OPTIONS:
            if texts.count(option) != 1:
                raise StepFailed(f'{option} is met {texts.count(option)} times in the accessibility tree')

    step('a number box refuses a letter, a second sign, a decimal point and an emoji put in as an input '
         'method does, and takes full-width digits')
    for typed, kept in (('1a2', '12'), ('--3', '-3'), ('4.5', '45'), ('1😀2', '12'),
                        ('\u3000１２\u3000', '\u3000１２\u3000')):
        page.type('秒', typed)
        value = page.js('return document.querySelector("[data-found]").value')
        if value != kept:
            raise StepFailed(f'typing {typed!r} left {value!r}, not {kept!r}')
    # A sign is judged where it lands: before the digits, or over a selection of them.
    for held, selection, kept in (('12', (0, 0), '-12'), ('-12', (0, 2), '-2'), ('12', (1, 1), '12')):
        page.type('秒', held)
        page.js('document.querySelector("[data-found]").setSelectionRange(arguments[0], arguments[1])', *selection)
        page.browser.key('-')
        value = page.js('return document.querySelector("[data-found]").value')
        if value != kept:
            raise StepFailed(f'typing - over {selection} of {held!r} left {value!r}, not {kept!r}')


def opening_beside(page):
    step('the countdown window opens beside the settings window, covering none of its controls')
    page.start(hours='0', minutes='１', seconds='2', before='距离下课还有', after='，请准备')
    page.wait_line(5, 'the line 距离下课还有0时1分1秒，请准备', r'^距离下课还有0时1分1秒，请准备$')
    texts = page.browser.accessible_texts()
    if texts is not None and not any('距离下课还有0时1分' in text for text in texts):
        raise StepFailed('the line is not what the accessibility tree reads')
    settings, countdown = page.panel_box('倒计时设置'), page.panel_box('倒计时')
    covered = (countdown[0] < settings[2] and settings[0] < countdown[2]
               and countdown[1] < settings[3] and settings[1] < countdown[3])
    if covered:
        raise StepFailed(f'the countdown window {countdown} lies over the settings window {settings}')
    if countdown[2] > page.js('return innerWidth') or countdown[3] > page.js('return innerHeight'):
        raise StepFailed(f'the countdown window {countdown} is not wholly on the page')
    if page.js('return wakeLog.held') != 1:
        raise StepFailed(f'the wake lock is not held while the window is open: {page.js("return wakeLog")}')

    step('the screen kept awake again when the page is shown after being hidden')
    page.js('setPageHidden(true)')
    wait_for(5, 'the wake lock let go while the page is hidden', lambda: page.js('return wakeLog.held') == 0)
    page.js('setPageHidden(false)')
    wait_for(5, 'the wake lock taken again when the page is shown', lambda: page.js('return wakeLog.held') == 1)

    step('on a smaller page it opens below the settings window, on a smaller one still cascaded, always on the page')
    page.close_countdown()
    for width, height, where in ((700, 1060, 'below'), (620, 720, 'cascaded')):
        page.browser.fit_viewport(width, height)
        page.press('设置')
        wait_for(5, 'the countdown window open', page.countdown_open)
        settings, countdown = page.panel_box('倒计时设置'), page.panel_box('倒计时')
        bar = page.js("return [...document.querySelectorAll('section')].find("
                      "p => p.getAttribute('aria-label') === '倒计时设置').firstElementChild.offsetHeight")
        placed = {'below': countdown[1] >= settings[3] and countdown[0] == settings[0],
                  'cascaded': countdown[:2] == [settings[0] + bar, settings[1] + bar]}[where]
        if not placed or countdown[2] > width or countdown[3] > height:
            raise StepFailed(f'at {width}×{height} the countdown window {countdown} is not {where} '
                             f'from the settings window {settings}, on the page')
        page.close_countdown()
    page.browser.fit_viewport(1280, 800)
    page.start(minutes='1', seconds='2')
    page.wait_line(5, 'the countdown running', r'^0时1分1秒$')

    step('a restart while running starts the new length in the same window')
    page.start(minutes='1', seconds='1', before='', after='')
    page.wait_line(5, 'the borrow 0时0分60秒', r'^0时0分60秒$')
    if page.js("return document.querySelectorAll('section[aria-label=\"倒计时\"]').length") != 1:
        raise StepFailed('a second countdown window was built')

    step('a dragged window opens again where it was left')
    page.drag_countdown(40, 60)
    dragged = page.panel_box('倒计时')
    page.press('设置')
    time.sleep(0.5)
    if page.panel_box('倒计时')[:2] != dragged[:2]:
        raise StepFailed(f'a second start moved the dragged window to {page.panel_box("倒计时")}')
    page.close_countdown()
    page.press('设置')
    wait_for(5, 'the countdown window open again', page.countdown_open)
    if page.panel_box('倒计时')[:2] != dragged[:2]:
        raise StepFailed(f'the dragged window opened again at {page.panel_box("倒计时")}, not {dragged}')


def font_dialog(page):
    step('the font dialog takes the keyboard, confirms by OK and by Enter, and is cancelled by one Esc')
    label_font = ("const s = getComputedStyle(document.querySelector(arguments[0]));"
                  "return [s.fontSize, s.fontWeight]")

    def open_dialog():
        x, y = page.js('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                       'return [r.left + r.width / 2, r.top + r.height / 2]', LINE)
        page.browser.pointer([('down', x, y), ('up', x, y)])
        page.control('dialog', '字体')
        # Where the keyboard is when the dialog opens: on its face list, so typing a letter picks a face.
        wait_for(3, 'the face list focused', lambda: page.js(
            "const a = document.activeElement; return !!a && a.tagName === 'SELECT' && a.closest('dialog[open]') !== null"))

    size_roles = ('combobox', 'spinbutton', 'textbox')
    open_dialog()
    page.type('大小', '48', roles=size_roles)
    page.control('checkbox', '粗体')
    page.browser.click()
    page.press('确定')
    wait_for(5, 'the dialog closed', lambda: not page.dialog_open())
    wait_for(5, 'the line in 48 px bold', lambda: page.js(label_font, LINE) in (['48px', '700'], ['48px', 'bold']))

    open_dialog()
    page.type('大小', '20', roles=size_roles)
    page.browser.key('Escape')
    wait_for(3, 'the dialog cancelled by one Esc after typing a size', lambda: not page.dialog_open())
    time.sleep(0.3)
    if page.js(label_font, LINE)[0] != '48px':
        raise StepFailed('a cancelled dialog changed the line')

    open_dialog()
    page.type('大小', '30', roles=size_roles)
    page.browser.key('Enter')
    wait_for(5, 'Enter confirmed the dialog at 30 px', lambda: page.js(label_font, LINE)[0] == '30px')
    page.close_countdown()
    wait_for(5, 'the wake lock released when the window closed',
             lambda: page.js('return wakeLog.held === 0 && wakeLog.released >= 1'))


def accessibility(page):
    """axe-core's rules on the page as it stands: the settings window alone, then with the countdown
    window, then with the font dialog too (a modal dialog takes the rest of the page out of reach)."""
    step('axe-core finds nothing with the settings window, the countdown window and the font dialog open')
    if not AXE.exists():
        raise StepFailed(f'{AXE} is missing: scripts/setup.sh test installs it')
    page.js(AXE.read_text(encoding='utf-8'))

    def check(what):
        violations = page.js("return axe.run(document).then(r => r.violations.map("
                             "v => `${v.id} (${v.help}): ${v.nodes.map(n => n.target.join(' ')).join(', ')}`))")
        if violations:
            raise StepFailed(f'axe-core with {what}: ' + '; '.join(violations))

    check('the settings window')
    page.start(minutes='5', before='距离下课还有')
    page.wait_line(5, 'the countdown running', r'^距离下课还有0时4分\d+秒$')
    check('the countdown window open')
    x, y = page.js('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                   'return [r.left + r.width / 2, r.top + r.height / 2]', LINE)
    page.browser.pointer([('down', x, y), ('up', x, y)])
    page.control('dialog', '字体')
    check('the font dialog open')
    page.browser.key('Escape')
    wait_for(3, 'the dialog closed', lambda: not page.dialog_open())
    page.close_countdown()


def typed_outside_gbk(page):
    # Typed through the browser's own input, as a person's input method puts them in; what the line
    # does at zero is the program's, and its scenarios hold it on every run time.
    step('characters outside GBK are kept')
    page.start(minutes='5', before='𠮷野家😀', after='䶮')
    page.wait_line(5, 'the line with 𠮷, 😀 and 䶮', r'^𠮷野家😀0时4分\d+秒䶮$')
    page.close_countdown()


# Records each change of the countdown line that a person could see, with its time in seconds, in the
# page itself; each call hands over what was recorded since the last one.
LINE_RECORDER = """
if (!window.lineRecord) {
  window.lineRecord = {lines: [], last: null};
  new MutationObserver(function () {
    const label = document.querySelector(arguments[0]);
    const text = label && label.offsetParent ? label.textContent : null;
    if (text !== null && text !== lineRecord.last)
      lineRecord.lines.push([performance.now() / 1000, text]);
    lineRecord.last = text;
  }.bind(null, arguments[0])).observe(document.body, {childList: true, characterData: true, attributes: true, subtree: true});
}
const taken = lineRecord.lines;
lineRecord.lines = [];
return taken;
"""


def cadence(page):
    step('every second shown once, in order, in countdowns run one after another')
    for name, text in (('时', ''), ('分', ''), ('秒', '4'), ('倒计时前内容', ''), ('倒计时后内容', '')):
        page.type(name, text)
    for number in range(1, 21):
        page.js(LINE_RECORDER, LINE)
        page.press('设置')
        page.wait_line(10, f'run {number}: the zero line', r'^0时0分0秒$')
        check_cadence(number, page.js(LINE_RECORDER, LINE), 4)
        page.close_countdown()


# The countdown window over the whole screen: full screen, or where the browser refuses full screen
# (headless Firefox does), the whole page.
FULL = ("const p = [...document.querySelectorAll('section')].find(p => !p.hidden && p.getAttribute('aria-label') === '倒计时');"
        "if (!p) return false;"
        "if (document.fullscreenElement) return document.fullscreenElement === p;"
        "const r = p.getBoundingClientRect();"
        "return r.left <= 0 && r.top <= 0 && r.right >= innerWidth && r.bottom >= innerHeight")


def full_screen(page):
    step('full screen: the window fills the screen, leaving full screen returns it')
    page.check('全屏倒计时', True)
    page.start(minutes='3')
    wait_for(5, 'the countdown window full screen', lambda: page.js(FULL))
    wait_for(5, 'the line as wide as the screen', lambda: page.js(
        "return document.querySelector(arguments[0]).offsetWidth === window.innerWidth", LINE))
    line_cursor = "return getComputedStyle(document.querySelector(arguments[0])).cursor"
    wait_for(6, 'the pointer hidden over the full-screen line after 3 s without movement',
             lambda: page.js(line_cursor, LINE) == 'none')
    middle = page.js('return [innerWidth / 2, innerHeight / 2]')
    page.browser.pointer([('move', middle[0], middle[1]), ('move', middle[0] + 5, middle[1] + 5)])
    wait_for(2, 'the pointer shown again when moved', lambda: page.js(line_cursor, LINE) != 'none')
    # A headless browser has no frame to take Esc; the page is left full screen the way the browser's
    # own control leaves it. The page that fills the page itself leaves it on Esc.
    if page.js('return !!document.fullscreenElement'):
        page.js('document.exitFullscreen()')
    else:
        page.browser.key('Escape')
    wait_for(5, 'full screen left', lambda: not page.js(FULL))
    wait_for(5, 'the line back at the window size', lambda: page.js(
        "return document.querySelector(arguments[0]).offsetWidth < window.innerWidth", LINE))
    page.close_countdown()

    # Closed while full screen, the window takes full screen with it: the settings window is shown and
    # takes clicks again.
    step('full screen left when the user closes the full-screen window')
    page.start(minutes='3')
    wait_for(5, 'the countdown window full screen', lambda: page.js(FULL))
    # Its title bar is off screen while it is full screen; its close button is pressed as the
    # keyboard would press it.
    page.js("[...document.querySelectorAll('section')].find(p => p.getAttribute('aria-label') === '倒计时')"
            ".querySelector('button[aria-label=\"关闭\"]').click()")
    wait_for(5, 'the countdown window closed', lambda: not page.countdown_open())
    wait_for(5, 'full screen left with it', lambda: page.js('return !document.fullscreenElement'))
    wait_for(5, 'the settings window reachable again', page.settings_reachable)

    step('full screen left when the window closes itself at zero')
    page.check('倒计时完毕是否关闭倒计时页面', True)
    page.start(seconds='2')
    wait_for(5, 'the countdown window full screen', lambda: page.js(FULL))
    wait_for(8, 'the countdown window closed when done', lambda: not page.countdown_open())
    wait_for(5, 'full screen left with it', lambda: page.js('return !document.fullscreenElement'))
    wait_for(5, 'the settings window reachable again', page.settings_reachable)
    page.check('倒计时完毕是否关闭倒计时页面', False)
    page.check('全屏倒计时', False)


# A laptop's screen with a projector to its right, as headless Chromium emulates them; the page's
# window is on the laptop's.
TWO_SCREENS = '{1366x768 workAreaBottom=40}{1024x768}'


def across_screens(page):
    """Where the browser lists the screens (Chromium's Window Management API, its permission asked at
    the press of 设置), full screen goes to the screen across from the page's; refused, to the page's
    own, with no error."""
    screen = 'return [screen.availLeft, screen.width]'
    for allowed, expected, where in ((True, [1366, 1024], 'the projector'), (False, [0, 1366], "the page's own screen")):
        step(f'two screens, the list of screens {"allowed" if allowed else "refused"}: full screen on {where}')
        page.browser.permit('window-management', allowed)
        page.check('全屏倒计时', True)
        page.start(minutes='3')
        wait_for(5, 'the countdown window full screen',
                 lambda: page.js('return !!document.fullscreenElement') and page.js(FULL))
        wait_for(5, f'full screen on {where}', lambda: page.js(screen) == expected)
        page.js('document.exitFullscreen()')
        wait_for(5, 'full screen left', lambda: not page.js(FULL))
        wait_for(5, "back on the page's own screen", lambda: page.js(screen) == [0, 1366])
        page.close_countdown()
        page.check('全屏倒计时', False)


def no_page_error(page):
    step('no page error')
    errors = page.js('return pageErrors') + page.browser.errors()
    if errors:
        raise StepFailed(f'page errors: {errors}')


def hidden_page(page):
    """A page that is frozen (Chromium) or hidden catches up at once when it comes back: its timers,
    held back by a minute as a browser throttles a hidden page's, are woken when it is shown."""
    step('a page hidden for several seconds shows the right line at the next refresh after it is shown')
    page.start(minutes='5')
    page.wait_line(5, 'the countdown running', r'^0时4分59秒$')
    shown_at = time.monotonic()
    page.js("window.lines = []; new MutationObserver(() => lines.push([performance.now(), document.querySelector(arguments[0]).textContent]))"
            ".observe(document.querySelector(arguments[0]), {childList: true, characterData: true, subtree: true})", LINE)
    went = page.js('timerThrottle.on = true; return performance.now()')
    if page.browser.freeze(4):
        came_back = page.js('timerThrottle.on = false; return performance.now()')
    else:
        page.js('setPageHidden(true)')
        time.sleep(4)
        came_back = page.js('timerThrottle.on = false; setPageHidden(false); return performance.now()')
    resumed = time.monotonic()
    if not page.js('return timerThrottle.putOff'):
        raise StepFailed('no timeout came due while the page was away; the case shows nothing')
    after = 'return lines.filter(l => l[0] >= arguments[0])'
    time.sleep(1.5)
    lines = page.js(after, went)
    if not lines or lines[0][0] > came_back + 1000:
        raise StepFailed(f'no refresh within a second of the page coming back: {lines}')
    expected = 59 - round(resumed - shown_at)
    seconds = int(re.search(r'4分(\d+)秒', lines[0][1]).group(1))
    if abs(seconds - expected) > 1:
        raise StepFailed(f'after coming back the line showed {lines[0][1]!r}, expected about 4分{expected}秒')
    burst = [line for line in lines if line[0] < lines[0][0] + 500]
    if len(burst) > 1:
        raise StepFailed(f'a burst of lines after coming back: {burst}')
    page.close_countdown()


def run(engine_name, page_file):
    with tempfile.TemporaryDirectory() as folder, engine(engine_name) as browser:
        page = Page(browser)
        early_input(page, test_copy(page_file, folder, held=True))
        browser.open(test_copy(page_file, folder).as_uri())
        page.program_ready()
        settings_window(page)
        opening_beside(page)
        font_dialog(page)
        accessibility(page)
        typed_outside_gbk(page)
        cadence(page)
        full_screen(page)
        hidden_page(page)
        no_page_error(page)
    if engine_name == 'chromium':
        with tempfile.TemporaryDirectory() as folder, engine(engine_name, 1280, 680, TWO_SCREENS) as browser:
            browser.open(test_copy(page_file, folder).as_uri())
            page = Page(browser)
            across_screens(page)
            no_page_error(page)


def drive(run, argument='countdown.html'):
    """A driver's command line, ENGINE and a path: runs run(engine, path) and says how it ended."""
    if len(sys.argv) != 3 or sys.argv[1] not in ENGINES:
        print(f'usage: {pathlib.Path(sys.argv[0]).name} {"|".join(ENGINES)} {argument}', file=sys.stderr)
        return 2
    engine_name, path = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    try:
        run(engine_name, path)
    except StepFailed as failure:
        print(f'FAILED ({engine_name}): {failure}', flush=True)
        return 1
    print(f'PASSED ({engine_name})')
    return 0


if __name__ == '__main__':
    sys.exit(drive(run))
