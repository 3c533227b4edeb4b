"""The table of bench/compare.sh: for each figure, BASE's and HEAD's medians with their spread, the
ratio HEAD/BASE, and whether HEAD is slower by more than the spread.

The spread of one side is half its interquartile range, as a share of its median; a figure's spread
is the larger of its two sides'. HEAD is flagged slower when its median is above BASE's by more than
that share, so a difference the rounds themselves scatter over is not called a regression. Beside
it, the median of the ratios round by round: each HEAD figure against BASE's of the same round, which
a slow spell of the machine, falling on both, leaves alone.

Usage: compare_table.py [--web JSON] [--qt BASE_ROUNDS HEAD_ROUNDS] [--windows TIMES BASE_EXE HEAD_EXE]"""

import argparse
import json
import statistics


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q = statistics.quantiles(values, n=4, method='inclusive')
    return q[0], q[2]


def relative_spread(values):
    low, high = quartiles(values)
    middle = statistics.median(values)
    return (high - low) / 2 / middle if middle else 0.0


def row(figure, base, head):
    b, h = statistics.median(base), statistics.median(head)
    spread = max(relative_spread(base), relative_spread(head))
    ratio = h / b if b else float('nan')
    verdict = '**slower**' if ratio > 1 + spread else ('faster' if ratio < 1 - spread else 'within the spread')
    paired = statistics.median(h_ / b_ for b_, h_ in zip(base, head) if b_)
    return (f'| {figure} | {b:.1f} (±{relative_spread(base):.0%}) | {h:.1f} (±{relative_spread(head):.0%}) '
            f'| {ratio:.2f} | {paired:.2f} | ±{spread:.0%} | {verdict} | {len(base)}, {len(head)} |')


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('--web')
    arguments.add_argument('--qt', nargs=2)
    arguments.add_argument('--windows', nargs=3)
    options = arguments.parse_args()
    rows = []
    if options.web:
        with open(options.web, encoding='utf-8') as file:
            for figure, sides in json.load(file).items():
                rows.append(row(figure, sides['base'], sides['head']))
    if options.qt:
        sides = []
        for path in options.qt:
            with open(path) as file:
                sides.append([[float(v) for v in line.split()] for line in file if line.strip()])
        for column, figure in ((0, 'window mapped'), (1, 'first frame painted')):
            rows.append(row(f'Qt program: {figure}, ms', *([r[column] for r in side] for side in sides)))
    if options.windows:
        times, base_exe, head_exe = options.windows
        with open(times) as file:
            found = {line.split()[0]: [float(v) for v in line.split()[1:]] for line in file if line.strip()}
        rows.append(row('countdown.exe under Wine: start to visible window, ms', found[base_exe], found[head_exe]))
    print('| figure | BASE median | HEAD median | HEAD/BASE | round by round | spread | HEAD is | rounds |')
    print('|---|---|---|---|---|---|---|---|')
    print('\n'.join(rows))


if __name__ == '__main__':
    main()
