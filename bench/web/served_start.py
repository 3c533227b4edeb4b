"""The served page's start with its worker installed beside the same page without one: first contentful
paint, ready for input and window-ready of each load from a blank page, the two alternated load by
load, medians. Both come from one web server on 127.0.0.1: the page with its worker, under with/,
answered from the worker's cache once it is installed; and the same page without the script that
registers it, under without/, answered by the server (and the browser's HTTP cache). Not a test.

Usage: served_start.py SERVED_FOLDER [--engines chromium,firefox,webkit] [--rounds 15]"""

import argparse
import os
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from engines import engine, wait_for  # noqa: E402
from serve_page import network, server  # noqa: E402
from compare_pages import alternated  # noqa: E402

START = ("const at = (name) => { const m = performance.getEntriesByName(name); return m.length ? m[0].startTime : null; };"
         "const p = at('first-contentful-paint'), w = at('window-ready'), r = at('page-ready') ?? w;"
         "return p !== null && w !== null ? [p, r, w] : null")
FIGURES = ('first contentful paint', 'ready for input', 'window-ready')


def start_ms(browser, url):
    browser.open('about:blank')
    browser.open(url)
    return wait_for(30, f'{url} painted and ready', lambda: browser.run(START))


def load(browser, side, url):
    """One load's figures; the page with its worker is answered by it, the other by the server."""
    figures = start_ms(browser, url)
    if browser.run('return !!(navigator.serviceWorker && navigator.serviceWorker.controller)') != (side == 'with worker'):
        raise RuntimeError(f'{url}: the worker does not answer as it should')
    return figures


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('served', type=pathlib.Path)
    arguments.add_argument('--engines', default='chromium')
    arguments.add_argument('--rounds', type=int, default=15)
    options = arguments.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        shutil.copytree(options.served, root / 'with')
        shutil.copytree(options.served, root / 'without')
        page = root / 'without' / 'index.html'
        html = page.read_text(encoding='utf-8')
        registering = re.search(r"<script>\n\(function \(\) \{\n  if \(!\('serviceWorker' in navigator\).*?</script>\n", html, re.S)
        page.write_text(html.replace(registering.group(0), ''), encoding='utf-8')
        (root / 'without' / 'service-worker.js').unlink()
        with server(root) as httpd:
            base = f'http://127.0.0.1:{httpd.server_address[1]}/'
            urls = {'with worker': base + 'with/', 'without': base + 'without/'}
            for engine_name in options.engines.split(','):
                with engine(engine_name) as browser:
                    network(browser, True)
                    start_ms(browser, urls['with worker'])
                    wait_for(60, 'the worker installed', lambda: browser.run(
                        'return !!navigator.serviceWorker.controller'))
                    start_ms(browser, urls['without'])
                    print(f'== {engine_name}: {options.rounds} alternated loads of each '
                          f'(load average {os.getloadavg()[0]:.1f})', flush=True)
                    loads = alternated(options.rounds, tuple(urls), lambda side: load(browser, side, urls[side]))
                    for i, figure in enumerate(FIGURES):
                        medians = {side: statistics.median(t[i] for t in loads[side]) for side in loads}
                        print(f'{engine_name}: {figure}, ms: with worker {medians["with worker"]:.1f}, '
                              f'without {medians["without"]:.1f}, ratio {medians["with worker"] / medians["without"]:.2f}')


if __name__ == '__main__':
    main()
