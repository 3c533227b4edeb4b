"""Two builds' countdown.html side by side in each browser engine, with web_benchmarks.py's measures:
the start of each load from a blank page (first contentful paint, ready for input, window-ready), the
two pages alternated load by load, and the whole browser's CPU while counting, the two alternated span
by span. Writes every sample as JSON for bench/compare.sh, which prints the table. Not a test.

Usage: compare_pages.py BASE_PAGE HEAD_PAGE OUTPUT_JSON [--engines chromium,firefox,webkit]
                        [--rounds 15] [--cpu-seconds 20] [--cpu-rounds 2]"""

import argparse
import json
import os
import pathlib
import random
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from web_benchmarks import ENGINES, counting_cpu, engine, start_countdown, start_ms  # noqa: E402

START_FIGURES = ('first contentful paint', 'ready for input', 'window-ready')


def alternated(rounds, sides, measure):
    """measure(side) for each side, `rounds` times, the order turned round each round."""
    samples = {side: [] for side in sides}
    for round_ in range(rounds):
        for side in (sides if round_ % 2 == 0 else sides[::-1]):
            samples[side].append(measure(side))
    return samples


def counting_span(browser, page, seconds):
    """One span of counting, begun after a pause of up to five seconds, so that a browser's own work that
    comes every so many seconds cannot keep in step with the spans and fall on one page's, round after
    round: a quiet Chromium spends only about 150 ms in a 20 s span, and a few such tasks move it by a
    third."""
    time.sleep(random.uniform(0, 5))
    return counting_cpu(browser, page, start_countdown, seconds)


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('base', type=pathlib.Path)
    arguments.add_argument('head', type=pathlib.Path)
    arguments.add_argument('output', type=pathlib.Path)
    arguments.add_argument('--engines', default=','.join(ENGINES))
    arguments.add_argument('--rounds', type=int, default=15)
    arguments.add_argument('--cpu-seconds', type=int, default=20)
    arguments.add_argument('--cpu-rounds', type=int, default=2)
    options = arguments.parse_args()
    pages = {'base': options.base.resolve(), 'head': options.head.resolve()}
    figures = {}
    for engine_name in options.engines.split(','):
        with engine(engine_name) as browser:
            print(f'== {engine_name}: {options.rounds} alternated loads of each page '
                  f'(load average {os.getloadavg()[0]:.1f})', flush=True)
            loads = alternated(options.rounds, ('base', 'head'), lambda side: start_ms(browser, pages[side]))
            for i, figure in enumerate(START_FIGURES):
                samples = {side: [t[i] for t in loads[side]] for side in loads}
                # Pages that take input only once the program has the window mark one moment for both.
                if i == 2 and all(t[1] == t[2] for side in loads for t in loads[side]):
                    continue
                figures[f'{engine_name}: {figure}, ms'] = samples
            if options.cpu_seconds:
                print(f'== {engine_name}: {options.cpu_rounds} alternated spans of {options.cpu_seconds} s counting '
                      f'(load average {os.getloadavg()[0]:.1f})', flush=True)
                figures[f'{engine_name}: whole browser\'s CPU while counting, ms a minute'] = alternated(
                    options.cpu_rounds, ('base', 'head'),
                    lambda side: counting_span(browser, pages[side], options.cpu_seconds))
    options.output.write_text(json.dumps(figures, ensure_ascii=False, indent=1), encoding='utf-8')


if __name__ == '__main__':
    main()
