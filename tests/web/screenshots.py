"""Poses countdown.html in headless Chromium and saves the README's screenshots: both windows, the font
dialog, and the full-screen line. Usage: screenshots.py countdown.html DOCS_FOLDER"""

import pathlib
import sys
import time

from selenium.webdriver.common.by import By

from browser import chromium, wait_for
from drive_page import Page


def main():
    page_file = pathlib.Path(sys.argv[1]).resolve()
    docs = pathlib.Path(sys.argv[2]).resolve()
    with chromium(width=1000, height=820) as driver:
        driver.get(page_file.as_uri())
        page = Page(driver)
        page.control('button', '设置', seconds=20)
        page.start(minutes='5', before='距离下课还有', after='')
        page.move_countdown_aside()
        page.wait_line(5, 'the countdown running', r'^距离下课还有0时4分59秒$')
        driver.save_screenshot(str(docs / 'web-windows.png'))
        driver.find_element(By.CSS_SELECTOR, 'section[aria-label="倒计时"] [data-control="透明标签1"]').click()
        page.control('dialog', '字体')
        time.sleep(0.5)
        driver.save_screenshot(str(docs / 'web-font-dialog.png'))
    with chromium(width=1280, height=860) as driver:
        driver.get(page_file.as_uri())
        page = Page(driver)
        page.control('button', '设置', seconds=20)
        page.check('全屏倒计时', True)
        page.start(minutes='45', before='距离下课还有', after='')
        wait_for(5, 'full screen', lambda: driver.execute_script('return !!document.fullscreenElement'))
        page.wait_line(5, 'the countdown running', r'0时44分59秒')
        driver.save_screenshot(str(docs / 'web-fullscreen.png'))


if __name__ == '__main__':
    main()
