"""countdown.html on a laptop with a projector, in headless Chromium emulating two screens: with the
page allowed to use the screens, 全屏倒计时 puts the line full screen on the projector and, in the same
press, the settings window in a window of its own on the laptop's screen, where it is typed into and
its 设置 restarts the line; leaving full screen, or closing that window by hand, brings the settings
window back into the page with what was typed, and no other window stays. Refused, or with one
screen, full screen is on the page's own screen and no window opens. Each step names itself when it
fails; the browser is ended whatever happens.
Usage: drive_companion.py countdown.html"""

import pathlib
import sys
import tempfile

from drive_page import FULL, LINE, Page, no_page_error, step, test_copy
from engines import StepFailed, engine, wait_for

# The laptop's screen, and the projector to its right; the page's window is on the laptop's.
LAPTOP, PROJECTOR = (0, 0, 1280, 800), (1280, 0, 1920, 1080)
TWO_SCREENS = '{0,0 1280x800},{1280,0 1920x1080}'

SETTINGS = 'section.panel[aria-label="倒计时设置"]'
# Where the settings window is, the full-screen element, and which screen the window is on.
WHERE = ("const s = document.querySelector(arguments[0]);"
         "return {settings: !!s && s.ownerDocument === document && !!s.closest('main'),"
         "        fullScreen: document.fullscreenElement ? document.fullscreenElement.getAttribute('aria-label') : null,"
         "        screen: [screen.availLeft, screen.availTop, screen.width, screen.height],"
         "        at: [screenX, screenY]}")


class TwoScreens:
    """The page's window and the settings' own window, as the driver holds them."""

    def __init__(self, browser):
        self.browser = browser
        self.driver = browser.driver
        self.page = Page(browser)
        self.main = self.driver.current_window_handle

    def where(self):
        return self.page.js(WHERE, SETTINGS)

    def handles(self):
        return self.driver.window_handles

    def to_main(self):
        self.driver.switch_to.window(self.main)

    def to_companion(self):
        """Switches to the one window other than the page's and returns it."""
        wait_for(10, 'a second window', lambda: len(self.handles()) == 2)
        other = next(handle for handle in self.handles() if handle != self.main)
        self.driver.switch_to.window(other)
        return other

    def full_screen_on_projector(self):
        wait_for(10, 'the countdown window full screen',
                 lambda: self.where()['fullScreen'] == '倒计时' and self.page.js(FULL))
        wait_for(10, 'full screen on the projector', lambda: self.where()['screen'] == list(PROJECTOR))

    def alone(self, what):
        """The page's window alone again, the settings window back in its page."""
        self.to_main()
        wait_for(10, f'{what}: no window but the page', lambda: self.handles() == [self.main])
        wait_for(10, f'{what}: the settings window back in the page', lambda: self.where()['settings'])

    def value(self, name, roles='textbox'):
        return self.page.value(roles, name)


def in_companion(screens):
    """The settings' own window: on the laptop's screen, not full screen, with the settings window."""
    screens.to_companion()
    where = screens.where()
    left, top, width, height = LAPTOP
    if not (left <= where['at'][0] < left + width and top <= where['at'][1] < top + height):
        raise StepFailed(f"the settings' window is at {where['at']}, not on the laptop's screen {LAPTOP}")
    if where['fullScreen'] is not None or where['screen'] != list(LAPTOP):
        raise StepFailed(f"the settings' window is full screen or on another screen: {where}")
    if not screens.page.js('return !!document.querySelector(arguments[0])', SETTINGS):
        raise StepFailed("the settings' window does not hold the settings window")


def companion(screens):
    page = screens.page
    step('allowed: 设置 puts the line full screen on the projector and the settings in a window on the laptop')
    screens.driver.execute_cdp_cmd('Browser.grantPermissions', {'permissions': ['windowManagement']})
    page.check('全屏倒计时', True)
    page.start(minutes='5', before='距离下课还有', after='，请准备')
    screens.full_screen_on_projector()
    page.wait_line(5, 'the line counting', r'^距离下课还有0时4分\d+秒，请准备$')
    if screens.where()['settings']:
        raise StepFailed('the settings window stayed in the full-screen page')
    in_companion(screens)
    typed = {'分': '5', '倒计时前内容': '距离下课还有', '倒计时后内容': '，请准备'}
    for name, text in typed.items():
        if screens.value(name) != text:
            raise StepFailed(f"{name} holds {screens.value(name)!r} in the settings' window, not {text!r}")
    if screens.value('全屏倒计时', 'checkbox') is not True:
        raise StepFailed("全屏倒计时 is not ticked in the settings' window")

    step("typed in the settings' window: the next second's line takes it, the number boxes filter as before")
    page.type('倒计时后内容', '，请交卷')
    page.type('秒', '9a0')
    if screens.value('秒') != '90':
        raise StepFailed(f"typing 9a0 into 秒 in the settings' window left {screens.value('秒')!r}")
    screens.to_main()
    page.wait_line(5, 'the line with the text typed there', r'^距离下课还有0时4分\d+秒，请交卷$')

    step("设置 in the settings' window restarts the line, which stays full screen on the projector")
    screens.to_companion()
    page.type('分', '')
    page.press('设置')
    screens.to_main()
    page.wait_line(5, 'the line restarted at 90 seconds', r'^距离下课还有0时0分8\d秒，请交卷$')
    screens.full_screen_on_projector()
    if len(screens.handles()) != 2 or page.js("return document.querySelectorAll('section[aria-label=\"倒计时\"]').length") != 1:
        raise StepFailed('the restart opened another window')

    step('leaving full screen brings the settings window back into the page, as it was left, with an '
         "input method's unfinished text, and closes its window")
    screens.to_companion()
    page.control('textbox', '倒计时完毕显示内容')
    page.browser.click()
    page.browser.compose('下课')
    screens.to_main()
    page.js('document.exitFullscreen()')
    screens.alone('full screen left')
    for name, text in {'秒': '90', '分': '', '倒计时后内容': '，请交卷', '倒计时完毕显示内容': '下课'}.items():
        if screens.value(name) != text:
            raise StepFailed(f'{name} holds {screens.value(name)!r} back in the page, not {text!r}')
    if page.js("return document.activeElement.getAttribute('aria-label')") != '倒计时完毕显示内容':
        raise StepFailed('the keyboard did not come back with the settings window to 倒计时完毕显示内容, where it was left')
    wait_for(5, 'the settings window reachable in the page', page.settings_reachable)
    page.close_countdown()

    step("the settings' window closed by hand while full screen lasts: the settings window back in the page, nothing lost, still running")
    page.press('设置')
    screens.full_screen_on_projector()
    screens.to_companion()
    page.type('倒计时完毕显示内容', '下课了')
    page.type('倒计时前内容', '还有')
    screens.driver.close()
    screens.alone('the window closed by hand')
    if screens.where()['fullScreen'] != '倒计时':
        raise StepFailed('closing the settings window left full screen')
    page.wait_line(5, 'the line still counting, with the text typed there', r'^还有0时0分\d+秒，请交卷$')
    # Behind the full-screen line the page is out of the accessibility tree's reach; the box is read
    # by its control's name.
    kept = page.js('return document.querySelector(arguments[0] + \' [data-control="编辑框_完"]\').value', SETTINGS)
    if kept != '下课了':
        raise StepFailed(f'倒计时完毕显示内容 holds {kept!r} back in the page')
    page.js('document.exitFullscreen()')
    wait_for(5, 'full screen left', lambda: not page.js(FULL))
    page.close_countdown()

    step('the countdown window closing itself at zero brings the settings window back')
    page.check('倒计时完毕是否关闭倒计时页面', True)
    page.start(seconds='4')
    screens.full_screen_on_projector()
    screens.to_companion()
    screens.to_main()
    wait_for(10, 'the countdown window closed when done', lambda: not page.countdown_open())
    screens.alone('closed at zero')
    page.check('倒计时完毕是否关闭倒计时页面', False)

    step("refused: full screen on the page's own screen, and no other window")
    screens.driver.execute_cdp_cmd('Browser.setPermission', {
        'permission': {'name': 'window-management'}, 'setting': 'denied'})
    page.start(minutes='3')
    wait_for(10, 'the countdown window full screen', lambda: screens.where()['fullScreen'] == '倒计时')
    wait_for(10, "full screen on the page's own screen", lambda: screens.where()['screen'] == list(LAPTOP))
    if screens.handles() != [screens.main] or not screens.where()['settings']:
        raise StepFailed('a window opened although the screens were refused')
    page.js('document.exitFullscreen()')
    wait_for(5, 'full screen left', lambda: not page.js(FULL))
    page.close_countdown()


def one_screen(screens):
    step('one screen, the screens allowed: full screen on it, and no other window')
    page = screens.page
    screens.driver.execute_cdp_cmd('Browser.grantPermissions', {'permissions': ['windowManagement']})
    page.check('全屏倒计时', True)
    page.start(minutes='3')
    wait_for(10, 'the countdown window full screen', lambda: screens.where()['fullScreen'] == '倒计时')
    page.wait_line(5, 'the line counting', r'^0时2分\d+秒$')
    if screens.handles() != [screens.main]:
        raise StepFailed('a window opened with one screen')
    page.js('document.exitFullscreen()')
    wait_for(5, 'full screen left', lambda: not page.js(FULL))
    page.close_countdown()


def run(page_file):
    for screens, case in ((TWO_SCREENS, companion), ('{0,0 1280x800}', one_screen)):
        with tempfile.TemporaryDirectory() as folder, engine('chromium', 1280, 680, screens) as browser:
            browser.open(test_copy(page_file, folder).as_uri())
            two = TwoScreens(browser)
            two.page.program_ready()
            case(two)
            two.to_main()
            no_page_error(two.page)


def main():
    page_file = pathlib.Path(sys.argv[1]).resolve()
    try:
        run(page_file)
    except StepFailed as failure:
        print(f'FAILED: {failure}', flush=True)
        return 1
    print('PASSED')
    return 0


if __name__ == '__main__':
    sys.exit(main())
