"""Runs a GoogleTest suite built into a page in one browser engine (engines.py: chromium, firefox or
webkit) and reports as the suite would on a terminal: its output, and its exit code as this script's.
Usage: run_page_suite.py ENGINE SUITE.js"""

import pathlib
import sys
import tempfile

from engines import ENGINES, StepFailed, engine, wait_for

PAGE = """<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><style>{style}</style></head><body>
<script>
var lines = [];
var Module = {{print: function (line) {{ lines.push(line); }}, printErr: function (line) {{ lines.push(line); }}}};
window.suiteFinished = function (failed) {{ window.suiteResult = failed; }};
window.addEventListener('error', function (e) {{ lines.push('page error: ' + e.message); window.suiteResult = 1; }});
</script>
<script>{early}</script>
<script src="{script}"></script>
</body></html>
"""


def main():
    engine_name, script = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    if engine_name not in ENGINES:
        print(f'usage: run_page_suite.py {"|".join(ENGINES)} SUITE.js', file=sys.stderr)
        return 2
    # The page's style and its first script, as countdown.html carries them.
    web = pathlib.Path(__file__).resolve().parents[2] / 'runtimes' / 'web'
    style = (web / 'page.css').read_text(encoding='utf-8')
    early = (web / 'page_early.js').read_text(encoding='utf-8')
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / 'suite.html'
        page.write_text(PAGE.format(style=style, early=early, script=script.as_uri()), encoding='utf-8')
        try:
            browser_engine = engine(engine_name)
        except StepFailed as failure:
            print(f'FAILED ({engine_name}): {failure}')
            return 1
        with browser_engine as browser:
            browser.open(page.as_uri())
            shown = 0
            try:
                def finished():
                    nonlocal shown
                    lines = browser.run('return lines.slice(arguments[0])', shown)
                    for line in lines:
                        print(line, flush=True)
                    shown += len(lines)
                    return browser.run('return window.suiteResult !== undefined')
                wait_for(600, 'the suite finished', finished, interval=0.2)
            except StepFailed as failure:
                print(f'FAILED ({engine_name}): {failure}')
                return 1
            for line in browser.run('return lines.slice(arguments[0])', shown):
                print(line)
            return 0 if browser.run('return window.suiteResult') == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
