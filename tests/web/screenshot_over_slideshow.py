"""The countdown window of its own in front of slides shown full screen, as docs/web-chromium-over-slideshow.png:
Chromium with its own windows (not headless, which draws each window apart and no desktop) on an Xvfb of
its own, a second browser full screen with a slide, the page's tab behind it, and 设置 pressed there
through the driver. The Xvfb runs no window manager, so the windows are stacked and placed by hand as
one that keeps a window above others would do it: the picture shows what the screen looks like, and
proves nothing about which window a window manager puts in front.
Usage: screenshot_over_slideshow.py countdown.html OUTPUT.png"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from drive_page import PRELUDE, Page
from engines import CHROMIUM_ARGUMENTS, Chromium, on_display, wait_for, x_server

WIDTH, HEIGHT = 1366, 768
SLIDE = """<!DOCTYPE html><html lang="zh-CN" translate="no"><meta charset="utf-8"><meta name="google" content="notranslate"><title>第三课</title>
<body style="margin:0;height:100vh;background:#1f4e79;color:#fff;font-family:'Noto Sans CJK SC',sans-serif;
display:flex;flex-direction:column;justify-content:center;padding-left:8vw">
<h1 style="font-size:64px;margin:0 0 24px">第三课　分数的加法</h1>
<p style="font-size:34px;margin:0">同分母分数相加，分母不变，分子相加。</p>
<p style="font-size:34px;margin:16px 0 0">1/5 + 2/5 = 3/5</p></body></html>"""


def main():
    page_file, output = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    with tempfile.TemporaryDirectory() as folder, x_server(WIDTH - 200, HEIGHT - 200) as display, \
            on_display(display):
        folder = pathlib.Path(folder)
        copy = folder / 'countdown.html'
        copy.write_text(page_file.read_text(encoding='utf-8').replace(
            '<head>', '<head>\n<script>window.keepPictureInPicture = true;' + PRELUDE + '</script>', 1), encoding='utf-8')
        slide = folder / 'slide.html'
        slide.write_text(SLIDE, encoding='utf-8')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in CHROMIUM_ARGUMENTS + ('--window-position=0,0', f'--user-data-dir={folder / "profile"}'):
            options.add_argument(argument)
        options.add_experimental_option('excludeSwitches', ['enable-automation'])
        driver = slides = None
        try:
            driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
            browser = Chromium(driver)
            page = Page(browser)
            browser.open(copy.as_uri())
            page.program_ready()
            page.type('分', '5')
            page.type('倒计时前内容', '距离下课还有')
            # The slides in a browser of their own, full screen over the whole screen, shown last;
            # the press of 设置 reaches the tab behind them.
            slides = subprocess.Popen(['/usr/bin/chromium', '--no-sandbox', '--disable-gpu', '--no-first-run',
                                       '--start-fullscreen', '--window-position=0,0', '--lang=zh-CN',
                                       '--disable-features=Translate',
                                       f'--window-size={WIDTH},{HEIGHT}', f'--user-data-dir={folder / "slides"}',
                                       '--test-type', slide.as_uri()],
                                      env=dict(os.environ, LANGUAGE='zh_CN', LANG='zh_CN.UTF-8'),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(4)
            page.press('设置')
            wait_for(5, 'the window of its own', lambda: len(driver.window_handles) == 2)
            wait_for(5, 'the line counting there', lambda: page.js(
                "const w = documentPictureInPicture.window; return !!w && /0时4分5\\d秒/.test("
                "w.document.querySelector('[data-control=\"透明标签1\"]').textContent)"))
            # The driver's press raised the tab over the slides; they go back in front of it, and the
            # window of its own in front of them, as a window manager keeps a window that stays above.
            x = dict(os.environ, DISPLAY=display)
            subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^第三课 - ', 'windowraise'], check=True,
                           env=x, timeout=20)
            # In the corner where a browser puts such a window, where it covers least of a slide.
            subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^倒计时$', 'windowraise',
                            'windowmove', str(WIDTH - 388 - 24), str(HEIGHT - 403 - 24)], check=True, env=x, timeout=20)
            time.sleep(0.5)
            subprocess.run(['import', '-display', display, '-window', 'root', str(output)], check=True)
        finally:
            if slides is not None:
                slides.terminate()
                slides.wait(20)
            if driver is not None:
                driver.quit()
            for profile in ('profile', 'slides'):
                shutil.rmtree(folder / profile, ignore_errors=True)


if __name__ == '__main__':
    main()
