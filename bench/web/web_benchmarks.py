"""The page's figures, measured in headless Chromium: the two files' sizes, the settings window ready for
input against a hand-written page with the same controls (alternated rounds, fresh loads), and one
tick plus one refresh on the browser's run time against the fake run time on the desktop. Not a test:
run it by hand (see the README).
Usage: web_benchmarks.py BUILD_WEB [COUNTDOWN_BENCHMARKS [ROUNDS]]"""

import gzip
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from browser import chromium, wait_for  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]


def ready_ms(driver, page):
    driver.get(page.as_uri())
    return wait_for(30, f'{page.name} ready for input', lambda: driver.execute_script(
        "const m = performance.getEntriesByName('window-ready'); return m.length ? m[0].startTime : null"))


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    native = sys.argv[2] if len(sys.argv) > 2 else None
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    page = build / 'webruntime' / 'countdown.html'
    served = build / 'webruntime' / 'served'
    data = page.read_bytes()
    print(f'countdown.html: {len(data)} bytes, {len(gzip.compress(data, 9))} gzipped')
    for name in ('countdown.js', 'countdown.wasm'):
        part = (served / name).read_bytes()
        print(f'served/{name}: {len(part)} bytes, {len(gzip.compress(part, 9))} gzipped')

    floor = SOURCE / 'bench' / 'web' / 'hand_written_settings.html'
    times = {'countdown.html': [], 'hand-written': []}
    with chromium(offline=True) as driver:
        for round_ in range(rounds):
            order = [('countdown.html', page), ('hand-written', floor)]
            if round_ % 2:
                order.reverse()
            for name, path in order:
                times[name].append(ready_ms(driver, path))
    ours = statistics.median(times['countdown.html'])
    theirs = statistics.median(times['hand-written'])
    print(f'settings window ready (median of {rounds} alternated rounds): countdown.html {ours:.1f} ms, '
          f'hand-written page {theirs:.1f} ms, ratio {ours / theirs:.2f}')

    with tempfile.TemporaryDirectory() as folder:
        bench_page = pathlib.Path(folder) / 'tick.html'
        script = (build / 'bench' / 'web' / 'tick_refresh_page.js').as_uri()
        style = (SOURCE / 'webruntime' / 'page.css').as_uri()
        bench_page.write_text(f'<!DOCTYPE html><meta charset="utf-8"><link rel="stylesheet" href="{style}">'
                              f'<body><script src="{script}"></script>', encoding='utf-8')
        with chromium(offline=True) as driver:
            driver.get(bench_page.as_uri())
            web_ns = wait_for(120, 'the tick benchmark finished',
                              lambda: driver.execute_script('return window.tickAndRefreshNs'))
    print(f'one tick + one refresh, browser run time (best of 15 rounds of 20000): {web_ns:.0f} ns')
    if native:
        report = subprocess.run([native, '--benchmark_filter=^TickAndRefresh$', '--benchmark_repetitions=5',
                                 '--benchmark_format=json'], capture_output=True, text=True, check=True)
        runs = [b for b in json.loads(report.stdout)['benchmarks'] if b.get('run_type') == 'iteration']
        fake_ns = min(b['real_time'] for b in runs)
        print(f'one tick + one refresh, fake run time on the desktop (best of 5): {fake_ns:.0f} ns, '
              f'ratio {web_ns / fake_ns:.2f}')


if __name__ == '__main__':
    main()
