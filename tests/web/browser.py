"""Headless Chromium through ChromeDriver, as the page's tests, benchmarks and screenshots use it: a
fresh profile each time, nothing from the network, and the browser ended whatever happens."""

import contextlib
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# The waits with a deadline that name the step, as every driver of the real program has them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
from driving import StepFailed, check_cadence, wait_for  # noqa: E402,F401


@contextlib.contextmanager
def chromium(width=1280, height=800, offline=True, extra=()):
    profile = tempfile.mkdtemp(prefix='countdown-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', '--lang=zh-CN', f'--window-size={width},{height}',
                     f'--user-data-dir={profile}', *extra):
        options.add_argument(argument)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = None
    try:
        driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        if offline:
            driver.execute_cdp_cmd('Network.enable', {})
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        yield driver
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def page_errors(driver):
    """The page's uncaught errors and console errors so far."""
    return [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
