"""The three browser engines that Debian has, behind one small set of commands, so that the page's
tests are written once and run in each: Chromium (Debian's chromium through ChromeDriver), Firefox
(Debian's firefox-esr over WebDriver BiDi through puppeteer-core, bridge.mjs) and WebKit, Safari's
engine (Debian's WebKitGTK MiniBrowser through its WebKitWebDriver, on an Xvfb of its own).

A page's script runs as Selenium takes one: a function body reading `arguments`, returning a value
that JSON carries. A control is found by its role and accessible name as the engine computes them and
then marked for the commands that act on it; several roles may be given where the engines differ (the
font dialog's size box is a combobox in Chromium, a spinbutton in Firefox and a textbox in WebKit).
Every browser, driver and server started here is ended whatever happens."""

import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed, end, wait_for  # noqa: E402,F401

ENGINES = ('chromium', 'firefox', 'webkit')
HERE = pathlib.Path(__file__).resolve().parent
FOUND = '[data-found]'
# Keys by the names puppeteer gives them; Selenium's codes for the same keys. A character's key is
# the character in both.
SELENIUM_KEYS = {'Escape': '\ue00c', 'Enter': '\ue007', 'Tab': '\ue004'}

# What each engine's accessibility computes for the controls that the page makes, in the order tried.
CANDIDATES = 'button, input, select, textarea, dialog, section, [role], [aria-label]'


class SeleniumEngine:
    """What Chromium and WebKit share: both are driven through classic WebDriver by Selenium."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click(self, selector=FOUND):
        self._element(selector).click()

    def type(self, text, selector=FOUND):
        """Replaces the box's text by typing, as a person would (see typed)."""
        box = self._element(selector)
        box.clear()
        for run, by_keys in typed(text):
            if by_keys:
                box.send_keys(run)
            else:
                self.driver.execute_script('arguments[0].focus()', box)
                self.insert(run)

    def key(self, key):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(SELENIUM_KEYS.get(key, key)).perform()

    def pointer(self, moves):
        """Pointer moves, presses and releases at page coordinates: [('move'|'down'|'up', x, y), ...]."""
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.driver)
        for kind, x, y in moves:
            actions.pointer_action.move_to_location(int(x), int(y))
            if kind == 'down':
                actions.pointer_action.pointer_down()
            elif kind == 'up':
                actions.pointer_action.pointer_up()
        actions.perform()

    def tap(self, x, y):
        """A finger's tap at page coordinates, as a touch screen sends it."""
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
        actions.pointer_action.move_to_location(int(x), int(y)).pointer_down().pointer_up()
        actions.perform()

    def windows(self):
        return len(self.driver.window_handles)

    def use_window(self, index):
        """The commands go to the page's window `index`: 0 the tab, 1 the first it opened."""
        if not hasattr(self, '_tab'):
            self._tab = self.driver.current_window_handle
        others = [h for h in self.driver.window_handles if h != self._tab]
        self.driver.switch_to.window(others[index - 1] if index else self._tab)

    def close_window(self):
        """Closes the window the commands go to, as its close button does, and goes back to the tab."""
        self.driver.close()
        self.use_window(0)

    def resize_window(self, width, height):
        """Sizes the window the commands go to, as the user would by its frame; False where the driver cannot."""
        self.driver.set_window_size(width, height)
        return True

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))

    def driver_process(self):
        """The driver's process, whose descendants are the whole browser."""
        return self.driver.service.process.pid

    def fit_viewport(self, width, height):
        """Sizes the window so that the page's own area is width × height, whatever the frame takes."""
        self.driver.set_window_size(width, height)
        inner = self.driver.execute_script('return [innerWidth, innerHeight]')
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def _element(self, selector):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, selector)


class Chromium(SeleniumEngine):
    name = 'chromium'

    def find(self, roles, name):
        from selenium.common.exceptions import WebDriverException
        document = self.driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})['root']
        for role in roles:
            found = self.driver.execute_cdp_cmd('Accessibility.queryAXTree', {
                'backendNodeId': document['backendNodeId'], 'accessibleName': name, 'role': role})['nodes']
            found = [node for node in found if not node.get('ignored') and 'backendDOMNodeId' in node]
            if found:
                try:
                    element = self.driver.execute_cdp_cmd('DOM.resolveNode', {'backendNodeId': found[0]['backendDOMNodeId']})
                    self.driver.execute_cdp_cmd('Runtime.callFunctionOn', {
                        'objectId': element['object']['objectId'],
                        'functionDeclaration': 'function () { document.querySelectorAll("[data-found]").forEach('
                                               'e => e.removeAttribute("data-found")); this.setAttribute("data-found", ""); }'})
                except WebDriverException:
                    return False  # a control that went away as it was found: not found, for now
                return True
        return False

    def errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']

    def slow_cpu(self, rate):
        """Runs the page's work `rate` times slower (1: at full speed)."""
        self.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': rate})
        return True

    def compose(self, text):
        """An input method's unfinished text in the focused box, as a Chinese input method shows it."""
        self.driver.execute_cdp_cmd('Input.imeSetComposition', {'text': text, 'selectionStart': len(text),
                                                                'selectionEnd': len(text)})
        return True

    def commit(self, text):
        """The input method commits its text."""
        self.insert(text)
        return True

    def insert(self, text):
        """Text put in the focused box as an input method or an emoji picker puts it."""
        self.driver.execute_cdp_cmd('Input.insertText', {'text': text})

    def permit(self, permission, allowed):
        """Answers the page's request for a permission as the user would, without asking."""
        self.driver.execute_cdp_cmd('Browser.setPermission', {
            'permission': {'name': permission}, 'setting': 'granted' if allowed else 'denied'})

    def accessible_texts(self):
        """Every name and text in the page's accessibility tree, as a screen reader meets them."""
        return [node['name']['value'] for node in self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
                if not node.get('ignored') and node.get('name', {}).get('value')]

    def freeze(self, seconds):
        """Freezes the page as Chromium does a background tab it saves power on, then resumes it and
        shows it again as its tab is brought back. Frozen, the page is hidden, and headless Chromium
        leaves it hidden when it resumes (and its accessibility tree unanswered) until its window
        is shown again."""
        import time
        rect = self.driver.get_window_rect()
        self.driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'frozen'})
        time.sleep(seconds)
        self.driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'active'})
        self.driver.minimize_window()
        self.driver.set_window_rect(**rect)
        return True


class WebKit(SeleniumEngine):
    name = 'webkit'

    def find(self, roles, name):
        from selenium.common.exceptions import WebDriverException
        from selenium.webdriver.common.by import By
        for element in self.driver.find_elements(By.CSS_SELECTOR, CANDIDATES):
            try:
                if element.accessible_name == name and element.aria_role in roles:
                    self.driver.execute_script(
                        'document.querySelectorAll("[data-found]").forEach(e => e.removeAttribute("data-found"));'
                        'arguments[0].setAttribute("data-found", "")', element)
                    return True
            except WebDriverException:
                continue  # an element that went away while it was looked at
        return False

    def insert(self, text):
        """Text put in the focused box as an input method commits it, in one insertion that the page
        sees as typing."""
        self.driver.execute_script('document.execCommand("insertText", false, arguments[0])', text)

    def errors(self):
        return []  # WebKitWebDriver has no log; the page's own hook reports (see the suite's prelude)

    def freeze(self, seconds):
        return False

    def slow_cpu(self, rate):
        return False

    def compose(self, text):
        return False

    def accessible_texts(self):
        return None


def typed(text):
    """How a person's typing of `text` reaches the page, in runs: (run, True) for characters that have
    keys, typed key by key, and (run, False) for those outside the Basic Multilingual Plane (𠮷, 😀),
    which come from an input method or an emoji picker as inserted text. That is also the one way
    every driver takes them: ChromeDriver 150 (Debian 12's without its security updates) refuses them
    as keys, and WebKitWebDriver drops them. The page sees the same beforeinput and input events
    either way."""
    runs = []
    for ch in text:
        by_keys = ord(ch) <= 0xFFFF
        if runs and runs[-1][1] == by_keys:
            runs[-1][0] += ch
        else:
            runs.append([ch, by_keys])
    return [tuple(run) for run in runs]


class Firefox:
    """Firefox through bridge.mjs: each command one line of JSON each way."""
    name = 'firefox'

    def __init__(self, process):
        self.process = process
        self.sequence = 0

    def _call(self, op, **fields):
        self.sequence += 1
        self.process.stdin.write(json.dumps({'id': self.sequence, 'op': op, **fields}) + '\n')
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise StepFailed(f'Firefox\'s driver ended during {op}')
        answer = json.loads(line)
        if 'error' in answer:
            raise RuntimeError(f'{op}: {answer["error"]}')
        return answer['value']

    def open(self, url):
        self._call('open', url=url)

    def run(self, script, *args):
        return self._call('run', script=script, args=list(args))

    def find(self, roles, name):
        return self._call('find', roles=list(roles), name=name)

    def click(self, selector=FOUND):
        self._call('click', selector=selector)

    def type(self, text, selector=FOUND):
        self._call('run', script='const b = document.querySelector(arguments[0]); b.focus(); b.select();'
                                 'document.execCommand("delete")', args=[selector])
        self._call('type', selector=selector, runs=[list(run) for run in typed(text)])

    def key(self, key):
        self._call('key', key=key)

    def pointer(self, moves):
        self._call('pointer', moves=[list(move) for move in moves])

    def tap(self, x, y):
        self._call('tap', x=x, y=y)

    def windows(self):
        return self._call('windows')

    def use_window(self, index):
        self._call('useWindow', index=index)

    def close_window(self):
        # Closing a window of the page's over WebDriver BiDi leaves it open in Firefox; the window
        # closes itself as its close button would close it.
        self._call('run', script='window.close()', args=[])
        self.use_window(0)

    def resize_window(self, width, height):
        return False  # puppeteer sizes the page's viewport, not its window

    def screenshot(self, path):
        self._call('screenshot', path=str(path))

    def fit_viewport(self, width, height):
        self._call('viewport', width=width, height=height)

    def driver_process(self):
        return self.process.pid

    def errors(self):
        return self._call('errors')

    def freeze(self, seconds):
        return False

    def slow_cpu(self, rate):
        return False

    def compose(self, text):
        return False

    def accessible_texts(self):
        return None  # puppeteer's accessibility snapshot does not work over WebDriver BiDi


# How the suite starts Chromium, headless or with windows of its own: no sandbox or GPU in a container, no
# first-run page, no traffic of its own, the page's language.
CHROMIUM_ARGUMENTS = ('--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', '--lang=zh-CN')


@contextlib.contextmanager
def _chromium(width, height, screens=None):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    profile = tempfile.mkdtemp(prefix='countdown-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new',) + CHROMIUM_ARGUMENTS + (f'--window-size={width},{height}',
                                                                 f'--user-data-dir={profile}'):
        options.add_argument(argument)
    if screens:
        options.add_argument(f'--screen-info={screens}')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = None
    try:
        driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        browser = Chromium(driver)
        browser.fit_viewport(width, height)
        yield browser
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def x_server(width, height):
    """An Xvfb of its own, on the first free display it finds, ended afterwards."""
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', f'{width + 200}x{height + 200}x24',
                               '-nolisten', 'tcp'], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise StepFailed('Xvfb did not start')
        yield f':{display}'
    finally:
        end(server)


def _start_webkit_driver(webdriver, options):
    """Debian 12's Selenium (4.8) takes the driver's path itself; from 4.10 on, Debian 13's among them,
    only a Service carries it."""
    import inspect
    from selenium.webdriver.webkitgtk.service import Service
    driver_path = '/usr/bin/WebKitWebDriver'
    if 'service' in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        return webdriver.WebKitGTK(service=Service(executable_path=driver_path), options=options)
    return webdriver.WebKitGTK(executable_path=driver_path, options=options)


@contextlib.contextmanager
def on_display(display):
    """The X display that the browsers started meanwhile open their windows on; the one before, after."""
    saved = os.environ.get('DISPLAY')
    os.environ['DISPLAY'] = display
    try:
        yield
    finally:
        if saved is None:
            os.environ.pop('DISPLAY', None)
        else:
            os.environ['DISPLAY'] = saved


@contextlib.contextmanager
def _webkit(width, height):
    from selenium import webdriver
    with x_server(width, height) as display, on_display(display):
        os.environ.pop('WAYLAND_DISPLAY', None)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
        options.add_argument('--automation')
        driver = None
        try:
            driver = _start_webkit_driver(webdriver, options)
            browser = WebKit(driver)
            browser.fit_viewport(width, height)
            yield browser
        finally:
            if driver is not None:
                driver.quit()


@contextlib.contextmanager
def _firefox(width, height):
    environment = dict(os.environ, LANG='C.UTF-8', MOZ_HEADLESS='1')
    process = subprocess.Popen(['node', str(HERE / 'firefox' / 'bridge.mjs'), '/usr/bin/firefox-esr',
                                str(width), str(height)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding='utf-8',
                               env=environment, cwd=HERE / 'firefox', start_new_session=True)
    try:
        yield Firefox(process)
    finally:
        process.stdin.close()
        try:
            process.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, 9)
            process.wait()


# Each engine's browser, and the oldest release of it that the suite drives where an older one is
# known to fail: the pinned puppeteer-core sizes Firefox's page with WebDriver BiDi's
# emulation.setScreenOrientationOverride, which Firefox ESR 140 lacks and ESR 153 (the next ESR, in
# Debian's security updates) has.
BROWSERS = {'chromium': ('Chromium', '/usr/bin/chromium', None),
            'firefox': ('Firefox ESR', '/usr/bin/firefox-esr', 153),
            'webkit': ('WebKitGTK', None, None)}


def release(name):
    """The major release of the engine's browser on this machine, from its --version; None where
    it has none to tell."""
    import re
    _, binary, _ = BROWSERS[name]
    if binary is None or not os.path.exists(binary):
        return None
    said = subprocess.run([binary, '--version'], capture_output=True, text=True, check=False).stdout
    found = re.search(r'(\d+)\.\d', said)
    return int(found.group(1)) if found else None


def too_old(name):
    """Where the engine's browser is older than the suite drives, what it needs, said plainly; else None."""
    browser, binary, oldest = BROWSERS[name]
    found = release(name) if oldest else None
    if found is None or found >= oldest:
        return None
    return (f'{browser} {found} ({binary}) is older than the page\'s tests can drive: they need {browser} '
            f'{oldest} or newer (on Debian, from its security updates: apt-get install {os.path.basename(binary)})')


def engine(name, width=1280, height=800, screens=None):
    """The engine by name, as a context: the page's area is width × height CSS pixels. `screens`, in
    headless Chromium's --screen-info form, are the screens it emulates, the page's window on the first.
    A browser older than the suite drives is a failed step that says which release it needs."""
    needs = too_old(name)
    if needs:
        raise StepFailed(needs)
    if screens:
        if name != 'chromium':
            raise ValueError(f'{name} cannot emulate screens')
        return _chromium(width, height, screens)
    return {'chromium': _chromium, 'firefox': _firefox, 'webkit': _webkit}[name](width, height)


def find(browser, roles, name, seconds=5):
    """Waits for the control with one of these roles and this accessible name, and marks it."""
    roles = (roles,) if isinstance(roles, str) else tuple(roles)
    wait_for(seconds, f'a {"/".join(roles)} named {name}', lambda: browser.find(roles, name))
    return FOUND


def main():
    """engines.py check: each installed engine's browser release, and a failure naming what is needed
    where one is older than the suite drives, before anything is built for them."""
    if sys.argv[1:] != ['check']:
        print('usage: engines.py check', file=sys.stderr)
        return 2
    old = [needs for needs in map(too_old, ENGINES) if needs]
    found = [f'{BROWSERS[name][0]} {release(name)}' for name in ENGINES if release(name) is not None]
    print(f'browsers: {", ".join(found) or "none with a release to tell"}')
    for needs in old:
        print(f'browsers: {needs}', file=sys.stderr)
    return 1 if old else 0


if __name__ == '__main__':
    sys.exit(main())
