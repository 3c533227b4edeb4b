"""countdown.html end to end, opened from disk in headless Chromium with the network off and driven as
a screen reader user would find it: every control by its role and accessible name as the browser
computes them. Each step names itself when it fails; the browser is ended whatever happens.
Usage: drive_page.py countdown.html"""

import pathlib
import re
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import StepFailed, check_cadence, chromium, page_errors, wait_for

# Stands in for the screen wake lock before the page loads, and counts what the page does with it.
WAKE_LOCK = """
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
"""

# Records each change of the countdown line that a person could see, with its time in seconds, in the
# page itself; each call hands over what was recorded since the last one.
LINE_RECORDER = """
if (!window.lineRecord) {
  window.lineRecord = {lines: [], last: null};
  new MutationObserver(function () {
    const label = document.querySelector('section[aria-label="倒计时"] [data-control="透明标签1"]');
    const text = label && label.offsetParent ? label.textContent : null;
    if (text !== null && text !== lineRecord.last)
      lineRecord.lines.push([performance.now() / 1000, text]);
    lineRecord.last = text;
  }).observe(document.body, {childList: true, characterData: true, attributes: true, subtree: true});
}
const taken = lineRecord.lines;
lineRecord.lines = [];
return taken;
"""


class Page:
    def __init__(self, driver):
        self.driver = driver

    def control(self, role, name, seconds=5):
        """The control with this role and accessible name in the page's accessibility tree."""
        def probe():
            document = self.driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})['root']
            found = self.driver.execute_cdp_cmd('Accessibility.queryAXTree', {
                'backendNodeId': document['backendNodeId'], 'accessibleName': name, 'role': role})['nodes']
            found = [node for node in found if not node.get('ignored') and 'backendDOMNodeId' in node]
            if not found:
                return None
            element = self.driver.execute_cdp_cmd('DOM.resolveNode', {'backendNodeId': found[0]['backendDOMNodeId']})
            self.driver.execute_cdp_cmd('Runtime.callFunctionOn', {
                'objectId': element['object']['objectId'],
                'functionDeclaration': 'function () { document.querySelectorAll("[data-found]").forEach('
                                       'e => e.removeAttribute("data-found")); this.setAttribute("data-found", ""); }'})
            return self.driver.find_element(By.CSS_SELECTOR, '[data-found]')
        return wait_for(seconds, f'a {role} named {name}', probe)

    def type(self, name, text, role='textbox'):
        box = self.control(role, name)
        box.clear()
        box.send_keys(text)

    def check(self, name, on):
        box = self.control('checkbox', name)
        if box.is_selected() != on:
            box.click()

    def press(self, name):
        self.control('button', name).click()

    def ax_nodes(self):
        return self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']

    def line(self):
        """What a screen reader reads on the countdown window's display line."""
        return self.driver.execute_script(
            "const l = document.querySelector('section[aria-label=\"倒计时\"] [data-control=\"透明标签1\"]');"
            "return l && l.offsetParent ? l.textContent : null")

    def spoken_line(self):
        texts = [n['name']['value'] for n in self.ax_nodes()
                 if not n.get('ignored') and n.get('role', {}).get('value') == 'StaticText'
                 and n.get('name', {}).get('value')]
        return texts

    def wait_line(self, seconds, what, pattern):
        try:
            return wait_for(seconds, what, lambda: (self.line() or '') if re.search(pattern, self.line() or '') else None)
        except StepFailed as failure:
            raise StepFailed(f'{failure}; the line shows {self.line()!r}') from None

    def countdown_open(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('section.panel')].some(p => !p.hidden && p.getAttribute('aria-label') === '倒计时')")

    def start(self, hours='', minutes='', seconds='', before='', after='', done=''):
        self.type('时', hours)
        self.type('分', minutes)
        self.type('秒', seconds)
        self.type('倒计时前内容', before)
        self.type('倒计时后内容', after)
        self.type('倒计时完毕显示内容', done)
        self.press('设置')

    def move_countdown_aside(self):
        """Drags the countdown window by its title bar off the settings window, as a host would."""
        bar = self.driver.find_element(By.CSS_SELECTOR, 'section[aria-label="倒计时"] .title-bar')
        ActionChains(self.driver).drag_and_drop_by_offset(bar, 420, 0).perform()
        wait_for(5, 'the countdown window moved aside', lambda: self.driver.execute_script(
            "return document.querySelector('section[aria-label=\"倒计时\"]').offsetLeft >= 400"))

    def close_countdown(self):
        self.press('关闭')
        wait_for(5, 'the countdown window closed', lambda: not self.countdown_open())


def step(name):
    print(f'-- {name}', flush=True)


def run(page_file):
    with chromium() as driver:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WAKE_LOCK})
        driver.get(page_file.as_uri())
        page = Page(driver)

        step('the settings window is ready, each option met once by a screen reader')
        page.control('button', '设置', seconds=20)
        names = [n.get('name', {}).get('value') for n in page.ax_nodes() if not n.get('ignored')]
        for option in ('全屏倒计时', '倒计时完毕是否关闭倒计时页面', '倒计时完毕是否显示内容'):
            if names.count(option) != 1:
                raise StepFailed(f'{option} is met {names.count(option)} times in the accessibility tree')
        for name in ('时', '分', '秒', '倒计时前内容', '倒计时后内容', '倒计时完毕显示内容'):
            page.control('textbox', name)

        step('a number box refuses a letter, a second sign and a decimal point, and takes full-width digits')
        for typed, kept in (('1a2', '12'), ('--3', '-3'), ('4.5', '45'), ('\u3000１２\u3000', '\u3000１２\u3000')):
            page.type('秒', typed)
            value = page.control('textbox', '秒').get_attribute('value')
            if value != kept:
                raise StepFailed(f'typing {typed!r} left {value!r}, not {kept!r}')

        step('a length in ASCII and full-width digits with texts around it')
        page.start(hours='0', minutes='１', seconds='2', before='距离下课还有', after='，请准备')
        page.wait_line(5, 'the line 距离下课还有0时1分1秒，请准备', r'^距离下课还有0时1分1秒，请准备$')
        if not any('距离下课还有0时1分' in text for text in page.spoken_line()):
            raise StepFailed('the line is not what the accessibility tree reads')
        page.move_countdown_aside()
        if driver.execute_script('return wakeLog.held') != 1:
            raise StepFailed(f'the wake lock is not held while the window is open: {driver.execute_script("return wakeLog")}')

        step('a restart while running starts the new length in the same window')
        page.start(minutes='1', seconds='1', before='', after='')
        page.wait_line(5, 'the borrow 0时0分60秒', r'^0时0分60秒$')
        if driver.execute_script("return document.querySelectorAll('section.panel[aria-label=\"倒计时\"]').length") != 1:
            raise StepFailed('a second countdown window was built')

        step('the font dialog, confirmed and cancelled')
        label = driver.find_element(By.CSS_SELECTOR, 'section[aria-label="倒计时"] [data-control="透明标签1"]')
        label.click()
        page.control('dialog', '字体')
        page.type('大小', '48', role='combobox')
        page.control('checkbox', '粗体').click()
        page.press('确定')
        wait_for(5, 'the dialog closed', lambda: not driver.find_elements(By.CSS_SELECTOR, 'dialog[open]'))
        wait_for(5, 'the line in 48 px bold', lambda: label.value_of_css_property('font-size') == '48px'
                 and label.value_of_css_property('font-weight') == '700')
        label.click()
        page.control('dialog', '字体')
        page.type('大小', '20', role='combobox')
        ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        wait_for(5, 'the dialog cancelled by Esc', lambda: not driver.find_elements(By.CSS_SELECTOR, 'dialog[open]'))
        time.sleep(0.3)
        if label.value_of_css_property('font-size') != '48px':
            raise StepFailed('a cancelled dialog changed the line')
        label.click()
        page.type('大小', '30', role='combobox')
        page.control('combobox', '大小').send_keys(Keys.ENTER)
        wait_for(5, 'Enter confirmed the dialog at 30 px', lambda: label.value_of_css_property('font-size') == '30px')
        page.close_countdown()
        wait_for(5, 'the wake lock released when the window closed',
                 lambda: driver.execute_script('return wakeLog.held === 0 && wakeLog.released >= 1'))

        step('characters outside GBK are kept')
        page.start(minutes='5', before='𠮷野家😀', after='䶮')
        page.wait_line(5, 'the line with 𠮷, 😀 and 䶮', r'^𠮷野家😀0时4分\d+秒䶮$')
        page.close_countdown()

        step('done: the window closes itself')
        page.check('倒计时完毕是否关闭倒计时页面', True)
        page.start(seconds='2')
        wait_for(3, 'the countdown window open', page.countdown_open)
        page.move_countdown_aside()
        wait_for(8, 'the countdown window closed when done', lambda: not page.countdown_open())
        page.check('倒计时完毕是否关闭倒计时页面', False)

        step('done: the completion text shows')
        page.check('倒计时完毕是否显示内容', True)
        page.start(seconds='2', done='下课了 🎉')
        page.move_countdown_aside()
        page.wait_line(8, 'the completion text', r'^下课了 🎉$')
        page.close_countdown()
        page.check('倒计时完毕是否显示内容', False)

        step('done: without either option the zero line stays')
        page.start(seconds='1')
        page.move_countdown_aside()
        page.wait_line(6, 'the zero line', r'^0时0分0秒$')
        time.sleep(1.5)
        if page.line() != '0时0分0秒' or not page.countdown_open():
            raise StepFailed(f'the zero line did not stay: {page.line()!r}')
        page.close_countdown()

        step('every second shown once, in order, in countdowns run one after another')
        page.type('秒', '4')
        for run in range(1, 21):
            driver.execute_script(LINE_RECORDER)
            page.press('设置')
            page.wait_line(10, f'run {run}: the zero line', r'^0时0分0秒$')
            check_cadence(run, driver.execute_script(LINE_RECORDER), 4)
            page.close_countdown()

        step('full screen: the window fills the screen, leaving full screen returns it')
        page.check('全屏倒计时', True)
        page.start(minutes='3')
        wait_for(5, 'the countdown window full screen', lambda: driver.execute_script(
            "return document.fullscreenElement && document.fullscreenElement.getAttribute('aria-label') === '倒计时'"))
        wait_for(5, 'the line as wide as the screen', lambda: driver.execute_script(
            "return document.querySelector('section[aria-label=\"倒计时\"] [data-control=\"透明标签1\"]').offsetWidth === window.innerWidth"))
        line_cursor = ("return getComputedStyle(document.querySelector("
                       "'section[aria-label=\"倒计时\"] [data-control=\"透明标签1\"]')).cursor")
        wait_for(6, 'the pointer hidden over the full-screen line after 3 s without movement',
                 lambda: driver.execute_script(line_cursor) == 'none')
        ActionChains(driver).move_by_offset(5, 5).perform()
        wait_for(2, 'the pointer shown again when moved', lambda: driver.execute_script(line_cursor) != 'none')
        # Headless Chromium has no browser frame to take Esc; the page is left full screen the way the
        # browser's own control leaves it.
        driver.execute_script('document.exitFullscreen()')
        wait_for(5, 'full screen left', lambda: driver.execute_script('return !document.fullscreenElement'))
        wait_for(5, 'the line back at the window size', lambda: driver.execute_script(
            "return document.querySelector('section[aria-label=\"倒计时\"] [data-control=\"透明标签1\"]').offsetWidth < window.innerWidth"))
        page.move_countdown_aside()
        page.close_countdown()
        page.check('全屏倒计时', False)

        step('a page frozen for several seconds shows the right line at the next refresh')
        page.start(minutes='5')
        page.wait_line(5, 'the countdown running', r'^0时4分59秒$')
        shown_at = time.monotonic()
        driver.execute_script(
            "window.lines = []; new MutationObserver(() => lines.push([Date.now(), document.querySelector('section[aria-label=\"倒计时\"] [data-control=\"透明标签1\"]').textContent]))"
            ".observe(document.querySelector('section[aria-label=\"倒计时\"] [data-control=\"透明标签1\"]'), {childList: true, characterData: true, subtree: true})")
        frozen_at = driver.execute_script('return Date.now()')
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'frozen'})
        time.sleep(5)
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'active'})
        resumed = time.monotonic()
        after_freeze = 'return lines.filter(l => l[0] > arguments[0]).map(l => l[1])'
        first = wait_for(3, 'a refresh after the page was frozen',
                         lambda: (driver.execute_script(after_freeze, frozen_at) or [None])[0])
        expected = 59 - round(resumed - shown_at)
        seconds = int(re.search(r'4分(\d+)秒', first).group(1))
        if abs(seconds - expected) > 1:
            raise StepFailed(f'after the freeze the line showed {first!r}, expected about 4分{expected}秒')
        time.sleep(0.5)
        lines = driver.execute_script(after_freeze, frozen_at)
        if len(lines) > 1:
            raise StepFailed(f'a burst of lines after the freeze: {lines}')
        # DevTools' DOM commands stop answering after a lifecycle change, so this press is found by its
        # place in the window's title bar rather than in the accessibility tree.
        driver.find_element(By.CSS_SELECTOR, 'section[aria-label="倒计时"] .close').click()
        wait_for(5, 'the countdown window closed', lambda: not page.countdown_open())

        step('no page error')
        errors = page_errors(driver)
        if errors:
            raise StepFailed(f'page errors: {errors}')


def main():
    try:
        run(pathlib.Path(sys.argv[1]).resolve())
    except StepFailed as failure:
        print(f'FAILED: {failure}', flush=True)
        return 1
    print('PASSED')
    return 0


if __name__ == '__main__':
    sys.exit(main())
