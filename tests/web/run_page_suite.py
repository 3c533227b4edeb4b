"""Runs a GoogleTest suite built into a page in headless Chromium and reports as the suite would on a
terminal: its output, and its exit code as this script's. Usage: run_page_suite.py SUITE.js"""

import pathlib
import sys
import tempfile

from browser import StepFailed, chromium, wait_for

PAGE = """<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><style>{style}</style></head><body>
<script>
var lines = [];
var Module = {{print: function (line) {{ lines.push(line); }}, printErr: function (line) {{ lines.push(line); }}}};
window.suiteFinished = function (failed) {{ window.suiteResult = failed; }};
window.addEventListener('error', function (e) {{ lines.push('page error: ' + e.message); window.suiteResult = 1; }});
</script>
<script src="{script}"></script>
</body></html>
"""


def main():
    script = pathlib.Path(sys.argv[1]).resolve()
    style = (pathlib.Path(__file__).resolve().parents[2] / 'webruntime' / 'page.css').read_text(encoding='utf-8')
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / 'suite.html'
        page.write_text(PAGE.format(style=style, script=script.as_uri()), encoding='utf-8')
        with chromium() as driver:
            driver.get(page.as_uri())
            shown = 0
            try:
                def finished():
                    nonlocal shown
                    lines = driver.execute_script('return lines.slice(arguments[0])', shown)
                    for line in lines:
                        print(line, flush=True)
                    shown += len(lines)
                    return driver.execute_script('return window.suiteResult !== undefined')
                wait_for(600, 'the suite finished', finished, interval=0.2)
            except StepFailed as failure:
                print(f'FAILED: {failure}')
                return 1
            for line in driver.execute_script('return lines.slice(arguments[0])', shown):
                print(line)
            return 0 if driver.execute_script('return window.suiteResult') == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
