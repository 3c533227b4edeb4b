"""How long 设置 takes to show the countdown window, in headless Chromium: as a window of its own in
front of every other (Document Picture-in-Picture) against the panel in the tab (the same page with
the browser's window of its own taken away). From the press of 设置 (its click, as the page sees it)
to the frame after the window first shows, with the line's stored caption, and to the frame after
the first counting line, which the refresh writes about a second later. Rounds alternate the two; the
medians are printed.
Usage: in_front_opening.py countdown.html [--rounds 15]"""

import argparse
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from drive_page import PRELUDE, Page  # noqa: E402
from engines import engine, wait_for  # noqa: E402

# Times in the tab's milliseconds: the press, and the end of the frame after the window's first
# showing and after its first counting line, in whichever document shows it.
TIMING = r"""
window.opening = {pressed: null, shown: null, line: null};
document.addEventListener('click', function (event) {
  if (event.target.closest && event.target.closest('[data-control="按钮1"]'))
    opening = {pressed: performance.now(), shown: null, line: null};
}, true);
function afterFrame(view, field) {
  view.requestAnimationFrame(function () {
    view.setTimeout(function () { if (opening[field] === null) opening[field] = performance.now(); }, 0);
  });
}
function watch(root, view) {
  new view.MutationObserver(function () {
    const label = root.querySelector('section[aria-label="倒计时"] [data-control="透明标签1"]');
    if (!label || opening.pressed === null || !label.offsetParent)
      return;
    if (opening.shown === null)
      afterFrame(view, 'shown');
    if (opening.line === null && /\d+时/.test(label.textContent))
      afterFrame(view, 'line');
  }).observe(root, {childList: true, subtree: true, characterData: true, attributes: true});
}
addEventListener('DOMContentLoaded', function () { watch(document.body, window); });
if (window.documentPictureInPicture)
  documentPictureInPicture.addEventListener('enter', function (event) {
    watch(event.window.document.body, event.window);
  });
"""


def copy(page_file, folder, in_front):
    keep = 'window.keepPictureInPicture = true;' if in_front else ''
    html = page_file.read_text(encoding='utf-8').replace(
        '<head>', f'<head>\n<script>{keep}{PRELUDE}{TIMING}</script>', 1)
    path = pathlib.Path(folder) / ('in-front.html' if in_front else 'panel.html')
    path.write_text(html, encoding='utf-8')
    return path


def one_opening(browser, path):
    browser.open('about:blank')
    browser.open(path.as_uri())
    page = Page(browser)
    page.program_ready()
    page.type('分', '5')
    page.press('设置')
    timing = wait_for(10, 'the countdown line shown', lambda: (lambda t: t if t['line'] is not None and t['shown'] is not None else None)(
        browser.run('return opening')))
    if browser.windows() > 1:
        browser.use_window(1)
        browser.close_window()
    return timing['shown'] - timing['pressed'], timing['line'] - timing['pressed']


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('page', type=pathlib.Path)
    arguments.add_argument('--rounds', type=int, default=15)
    options = arguments.parse_args()
    with tempfile.TemporaryDirectory() as folder, engine('chromium', 1280, 800, '{1920x1080}') as browser:
        pages = {'panel in the tab': copy(options.page.resolve(), folder, False),
                 'window of its own': copy(options.page.resolve(), folder, True)}
        times = {name: [] for name in pages}
        for round_ in range(options.rounds):
            order = list(pages.items())
            if round_ % 2:
                order.reverse()
            for name, path in order:
                times[name].append(one_opening(browser, path))
        for name, measured in times.items():
            shown = statistics.median(t[0] for t in measured)
            line = statistics.median(t[1] for t in measured)
            print(f'{name}: 设置 to the window shown {shown:.1f} ms, to the first counting line {line:.1f} ms '
                  f'(medians of {options.rounds}; shown {min(t[0] for t in measured):.1f}..{max(t[0] for t in measured):.1f} ms)')


if __name__ == '__main__':
    main()
