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
# Keys by the names puppeteer gives them; Selenium's codes for the same keys.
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
        """Replaces the box's text by typing, as a person would."""
        box = self._element(selector)
        box.clear()
        box.send_keys(text)

    def key(self, key):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(SELENIUM_KEYS[key]).perform()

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
        document = self.driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})['root']
        for role in roles:
            found = self.driver.execute_cdp_cmd('Accessibility.queryAXTree', {
                'backendNodeId': document['backendNodeId'], 'accessibleName': name, 'role': role})['nodes']
            found = [node for node in found if not node.get('ignored') and 'backendDOMNodeId' in node]
            if found:
                element = self.driver.execute_cdp_cmd('DOM.resolveNode', {'backendNodeId': found[0]['backendDOMNodeId']})
                self.driver.execute_cdp_cmd('Runtime.callFunctionOn', {
                    'objectId': element['object']['objectId'],
                    'functionDeclaration': 'function () { document.querySelectorAll("[data-found]").forEach('
                                           'e => e.removeAttribute("data-found")); this.setAttribute("data-found", ""); }'})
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
        self.driver.execute_cdp_cmd('Input.insertText', {'text': text})
        return True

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

    def type(self, text, selector=FOUND):
        # WebKitWebDriver drops characters beyond the Basic Multilingual Plane from typed keys; those
        # go in as an input method commits them, in one insertion that the page sees as typing.
        box = self._element(selector)
        box.clear()
        for chunk in _bmp_chunks(text):
            if ord(chunk[0]) > 0xFFFF:
                self.driver.execute_script(
                    'arguments[0].focus(); document.execCommand("insertText", false, arguments[1])', box, chunk)
            else:
                box.send_keys(chunk)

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


def _bmp_chunks(text):
    chunk = ''
    for ch in text:
        if chunk and (ord(ch) > 0xFFFF) != (ord(chunk[0]) > 0xFFFF):
            yield chunk
            chunk = ''
        chunk += ch
    if chunk:
        yield chunk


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
        self._call('type', selector=selector, text=text)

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


@contextlib.contextmanager
def _chromium(width, height, screens=None):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    profile = tempfile.mkdtemp(prefix='countdown-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', '--lang=zh-CN', f'--window-size={width},{height}',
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
def _webkit(width, height):
    from selenium import webdriver
    with x_server(width, height) as display:
        saved = os.environ.get('DISPLAY')
        os.environ['DISPLAY'] = display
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
            if saved is None:
                os.environ.pop('DISPLAY', None)
            else:
                os.environ['DISPLAY'] = saved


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


def engine(name, width=1280, height=800, screens=None):
    """The engine by name, as a context: the page's area is width × height CSS pixels. `screens`, in
    headless Chromium's --screen-info form, are the screens it emulates, the page's window on the first."""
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
