"""Poses countdown.html in one browser engine and saves its screenshots for the README and docs/: both
windows, the font dialog, and the full-screen line, as docs/web-ENGINE-windows.png and so on.
Usage: screenshots.py ENGINE countdown.html DOCS_FOLDER"""

import pathlib
import sys
import tempfile
import time

from drive_page import FULL, LINE, Page, test_copy
from engines import engine, wait_for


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


if __name__ == '__main__':
    main()
