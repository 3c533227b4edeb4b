"""Poses countdown.html in one browser engine and saves its screenshots for the README and docs/: both
windows, the font dialog, and the full-screen line, as docs/web-ENGINE-windows.png and so on; in
Chromium also a laptop and a projector side by side, the settings in their own window on the laptop's
screen and the line full screen on the projector (web-chromium-two-screens.png, put together with
ImageMagick).
Usage: screenshots.py ENGINE countdown.html DOCS_FOLDER"""

import pathlib
import subprocess
import sys
import tempfile
import time

from drive_page import FULL, LINE, Page, test_copy
from engines import engine, wait_for

# The laptop's screen, and the projector to its right, as headless Chromium emulates them.
TWO_SCREENS = '{0,0 1280x800},{1280,0 1920x1080}'


def two_screens(page_file, folder, docs):
    """Each screen as its window shows it: the settings' own window where it stands on the laptop's
    (its page only: headless Chromium draws no frame), and the full-screen line on the projector."""
    with engine('chromium', 1280, 680, TWO_SCREENS) as browser:
        browser.open(test_copy(page_file, folder).as_uri())
        page = Page(browser)
        page.program_ready()
        browser.driver.execute_cdp_cmd('Browser.grantPermissions', {'permissions': ['windowManagement']})
        page.check('全屏倒计时', True)
        page.start(minutes='45', before='距离考试结束还有', after='')
        wait_for(5, 'full screen', lambda: page.js(FULL))
        page.wait_line(5, 'the countdown running', r'0时44分59秒')
        main = browser.driver.current_window_handle
        wait_for(10, "the settings' own window", lambda: len(browser.driver.window_handles) == 2)
        # Headless Chromium draws the full-screen page in the screen's area less its own frame.
        inner = page.js('return [innerWidth, innerHeight]')
        browser.screenshot(pathlib.Path(folder) / 'projector.png')
        browser.driver.switch_to.window(next(h for h in browser.driver.window_handles if h != main))
        x, y, width, height = page.js("const c = document.querySelector('.client');"
                                      "return [screenX, screenY, c.offsetWidth, c.offsetHeight]")
        browser.screenshot(pathlib.Path(folder) / 'companion.png')
    subprocess.run(['convert', '-background', 'black', '-size', '1280x800', 'xc:#1e1e1e',
                    '(', str(pathlib.Path(folder) / 'companion.png'), '-crop', f'{width}x{height}+0+0', '+repage',
                    '-bordercolor', '#8a8f96', '-border', '1', ')', '-geometry', f'+{x}+{y}', '-composite',
                    '(', str(pathlib.Path(folder) / 'projector.png'), '-crop', f'{inner[0]}x{inner[1]}+0+0', '+repage', ')',
                    '+append', '-resize', '50%',
                    str(docs / 'web-chromium-two-screens.png')], check=True)


def main():
    engine_name = sys.argv[1]
    page_file = pathlib.Path(sys.argv[2]).resolve()
    docs = pathlib.Path(sys.argv[3]).resolve()
    with tempfile.TemporaryDirectory() as folder:
        copy = test_copy(page_file, folder)
        with engine(engine_name, width=1000, height=820) as browser:
            browser.open(copy.as_uri())
            page = Page(browser)
            page.control('button', '设置', seconds=30)
            page.program_ready()
            page.start(minutes='5', before='距离下课还有', after='')
            page.wait_line(5, 'the countdown running', r'^距离下课还有0时4分59秒$')
            browser.screenshot(docs / f'web-{engine_name}-windows.png')
            x, y = page.js('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                           'return [r.left + r.width / 2, r.top + r.height / 2]', LINE)
            browser.pointer([('down', x, y), ('up', x, y)])
            page.control('dialog', '字体')
            time.sleep(0.5)
            browser.screenshot(docs / f'web-{engine_name}-font-dialog.png')
        with engine(engine_name, width=1280, height=860) as browser:
            browser.open(copy.as_uri())
            page = Page(browser)
            page.control('button', '设置', seconds=30)
            page.program_ready()
            page.check('全屏倒计时', True)
            page.start(minutes='45', before='距离下课还有', after='')
            wait_for(5, 'full screen', lambda: page.js(FULL))
            page.wait_line(5, 'the countdown running', r'0时44分59秒')
            browser.screenshot(docs / f'web-{engine_name}-fullscreen.png')
        if engine_name == 'chromium':
            two_screens(page_file, folder, docs)


if __name__ == '__main__':
    main()
