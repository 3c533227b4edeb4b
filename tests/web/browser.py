"""Headless Chromium through ChromeDriver, as the page's tests, benchmarks and screenshots use it: a
fresh profile each time, nothing from the network, and the browser ended whatever happens."""

import contextlib
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class StepFailed(Exception):
    pass


def wait_for(seconds, what, probe, interval=0.05):
    """The probe's first true answer; fails naming the step when none comes within the deadline."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(interval)
    raise StepFailed(f"{what} within {seconds} s")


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
