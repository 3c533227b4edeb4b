"""The page's figures in each browser engine (Chromium, Firefox ESR, WebKitGTK), as a person meets them.
Not a test: run it by hand (see docs/PERFORMANCE.md).

- The two files' sizes.
- The start: first contentful paint and the settings window ready for input (when its first box has
  the focus: countdown.html's 'page-ready' mark, set by the page's first script before the program
  runs, or 'window-ready' where a page has no other), countdown.html against a hand-written page with
  the same controls (hand_written_settings.html), and beside them countdown.html's 'window-ready', when
  the program has taken the window over; each load from a blank page, the two pages alternated round
  by round, medians.
- While counting: the whole browser's CPU time (every process the driver started, the driver itself
  left out) over a span of seconds, countdown.html running a countdown against a hand-written page that
  rebuilds the same line in the same panel once a second in plain script, beside the same settings
  window; the two alternated, each measured twice. Both are started by the same hand: the boxes typed
  into and 设置 pressed with the pointer, which the hand-written page ignores. A pointer resting over
  a page costs Chromium's renderer as much as the line itself (it looks again at what lies under the
  pointer after every change of layout), so a page never pointed at is no yardstick.
- One tick plus one refresh on the browser's run time, and with --native the same on the fake run time
  on the desktop.

Usage: web_benchmarks.py BUILD_WEB [--engines chromium,firefox,webkit] [--rounds 20] [--cpu-seconds 60]
                         [--native COUNTDOWN_BENCHMARKS]"""

import argparse
import gzip
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from engines import ENGINES, engine, find, wait_for  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
HERE = SOURCE / 'bench' / 'web'
TICKS = os.sysconf('SC_CLK_TCK')

# The countdown window written by hand beside the hand-written settings window: the same panel, the
# same line in the same style, its text node given the new line once a second.
COUNTDOWN_PANEL = """
<section class="panel" aria-label="倒计时" style="left: 331px; top: 50px;">
  <header class="title-bar"><span class="title">倒计时</span><button class="close" type="button" aria-label="关闭">×</button></header>
  <div class="client resizable" style="width: 380px; height: 365px;">
    <div class="label styled" style="left: 0; top: 0; width: 380px; height: 365px; font: 19px 黑体, SimHei, 'Noto Sans CJK SC', sans-serif;">&#8203;</div>
  </div>
</section>
<script>
(function () {
  var line = document.querySelector('section[aria-label="倒计时"] .label').firstChild;
  var left = 30 * 60;
  function tick() {
    left--;
    line.data = '距离下课还有' + Math.floor(left / 3600) + '时' + Math.floor(left % 3600 / 60) + '分' + left % 60 + '秒，请抓紧时间';
  }
  tick();
  setInterval(tick, 1000);
})();
</script>
"""


def start_ms(browser, page):
    """First contentful paint, ready for input and the program ready, of one load from a blank page."""
    browser.open('about:blank')
    browser.open(page.as_uri())
    return wait_for(30, f'{page.name} painted and ready for input', lambda: browser.run(
        "const at = (name) => { const m = performance.getEntriesByName(name); return m.length ? m[0].startTime : null; };"
        "const p = at('first-contentful-paint'), w = at('window-ready'), r = at('page-ready') ?? w;"
        "return p !== null && w !== null ? [p, r, w] : null"))


def descendants(root):
    children = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                stat = pathlib.Path(f'/proc/{entry}/stat').read_text()
            except OSError:
                continue
            parent = int(stat[stat.rindex(')') + 2:].split()[1])
            children.setdefault(parent, []).append(int(entry))
    found, stack = [], [root]
    while stack:
        for child in children.get(stack.pop(), []):
            found.append(child)
            stack.append(child)
    return found


def cpu_seconds(root):
    """User and system time of every process below the driver's, now."""
    total = 0
    for pid in descendants(root):
        try:
            stat = pathlib.Path(f'/proc/{pid}/stat').read_text()
        except OSError:
            continue
        fields = stat[stat.rindex(')') + 2:].split()
        total += int(fields[11]) + int(fields[12])
    return total / TICKS


def counting_cpu(browser, page, start, seconds):
    browser.open('about:blank')
    browser.open(page.as_uri())
    start(browser)
    time.sleep(3)
    root = browser.driver_process()
    before = cpu_seconds(root)
    time.sleep(seconds)
    return (cpu_seconds(root) - before) * 1000 * 60 / seconds


def start_countdown(browser):
    find(browser, 'button', '设置', seconds=30)
    find(browser, 'textbox', '分')
    browser.type('30')
    find(browser, 'textbox', '倒计时前内容')
    browser.type('距离下课还有')
    find(browser, 'textbox', '倒计时后内容')
    browser.type('，请抓紧时间')
    find(browser, 'button', '设置')
    browser.click()
    # In the tab, or in the window of its own where the browser has Document Picture-in-Picture.
    wait_for(5, 'the countdown running', lambda: browser.run(
        "const shown = d => [...d.querySelectorAll('section')].some(p => !p.hidden && p.getAttribute('aria-label') === '倒计时');"
        "const front = window.documentPictureInPicture && documentPictureInPicture.window;"
        "return shown(document) || (!!front && shown(front.document))"))


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('build', type=pathlib.Path)
    arguments.add_argument('--engines', default=','.join(ENGINES))
    arguments.add_argument('--rounds', type=int, default=20)
    arguments.add_argument('--cpu-seconds', type=int, default=60)
    arguments.add_argument('--native')
    options = arguments.parse_args()
    build = options.build.resolve()
    page = build / 'runtimes' / 'web' / 'countdown.html'
    served = build / 'runtimes' / 'web' / 'served'
    data = page.read_bytes()
    print(f'countdown.html: {len(data)} bytes, {len(gzip.compress(data, 9))} gzipped')
    for name in ('countdown.js', 'countdown.wasm'):
        part = (served / name).read_bytes()
        print(f'served/{name}: {len(part)} bytes, {len(gzip.compress(part, 9))} gzipped')
    print(f'load average at the start: {os.getloadavg()[0]:.2f}', flush=True)

    floor = HERE / 'hand_written_settings.html'
    with tempfile.TemporaryDirectory() as folder:
        counting_floor = pathlib.Path(folder) / 'hand_written_countdown.html'
        counting_floor.write_text(
            floor.read_text(encoding='utf-8')
            .replace('../../runtimes/web/page.css', (SOURCE / 'runtimes' / 'web' / 'page.css').as_uri())
            .replace('</body>', COUNTDOWN_PANEL + '</body>'), encoding='utf-8')
        tick_page = pathlib.Path(folder) / 'tick.html'
        tick_page.write_text(
            f'<!DOCTYPE html><meta charset="utf-8"><link rel="stylesheet" href="{(SOURCE / "runtimes" / "web" / "page.css").as_uri()}">'
            f'<body><script src="{(build / "bench" / "web" / "tick_refresh_page.js").as_uri()}"></script>', encoding='utf-8')

        for engine_name in options.engines.split(','):
            with engine(engine_name) as browser:
                times = {'countdown.html': [], 'hand-written': []}
                for round_ in range(options.rounds):
                    order = [('countdown.html', page), ('hand-written', floor)]
                    if round_ % 2:
                        order.reverse()
                    for name, path in order:
                        times[name].append(start_ms(browser, path))
                ours = [statistics.median(t[i] for t in times['countdown.html']) for i in (0, 1, 2)]
                theirs = [statistics.median(t[i] for t in times['hand-written']) for i in (0, 1, 2)]
                print(f'{engine_name}: first contentful paint (median of {options.rounds} alternated loads) '
                      f'countdown.html {ours[0]:.1f} ms, hand-written {theirs[0]:.1f} ms, ratio {ours[0] / theirs[0]:.2f}; '
                      f'ready for input {ours[1]:.1f} ms against {theirs[1]:.1f} ms, ratio {ours[1] / theirs[1]:.2f}; '
                      f'the program ready (window-ready) {ours[2]:.1f} ms', flush=True)

                if options.cpu_seconds:
                    cpu = {'countdown.html': [], 'hand-written': []}
                    for round_ in range(2):
                        order = [('countdown.html', page, start_countdown), ('hand-written', counting_floor, start_countdown)]
                        if round_ % 2:
                            order.reverse()
                        for name, path, start in order:
                            cpu[name].append(counting_cpu(browser, path, start, options.cpu_seconds))
                    ours, theirs = statistics.mean(cpu['countdown.html']), statistics.mean(cpu['hand-written'])
                    print(f'{engine_name}: whole browser\'s CPU while counting (2 spans of {options.cpu_seconds} s each, '
                          f'alternated): countdown.html {ours:.0f} ms a minute ({", ".join(f"{v:.0f}" for v in cpu["countdown.html"])}), '
                          f'hand-written {theirs:.0f} ms ({", ".join(f"{v:.0f}" for v in cpu["hand-written"])}), '
                          f'ratio {ours / theirs:.2f}', flush=True)

                browser.open(tick_page.as_uri())
                web_ns = wait_for(180, 'the tick benchmark finished', lambda: browser.run('return window.tickAndRefreshNs'))
                print(f'{engine_name}: one tick + one refresh, browser run time (best of 15 rounds of 20000): '
                      f'{web_ns:.0f} ns', flush=True)

    if options.native:
        report = subprocess.run([options.native, '--benchmark_filter=^TickAndRefresh$', '--benchmark_repetitions=5',
                                 '--benchmark_format=json'], capture_output=True, text=True, check=True)
        runs = [b for b in json.loads(report.stdout)['benchmarks'] if b.get('run_type') == 'iteration']
        print(f'one tick + one refresh, fake run time on the desktop (best of 5): '
              f'{min(b["real_time"] for b in runs):.0f} ns')
    print(f'load average at the end: {os.getloadavg()[0]:.2f}')


if __name__ == '__main__':
    main()
