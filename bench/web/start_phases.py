"""Where countdown.html's start goes, in each browser engine: a copy of the page with marks around the
program's script, loaded from a blank page again and again, medians of each phase. Not a test; run it
by hand (see docs/PERFORMANCE.md).

  to the head           the browser's own start, until the page's first script runs (the hand-written
                        page has the same)
  to the program        the page's style and the body up to the page's first script
  program script        from there to the program instantiated: the first script, the rest of the
                        document read, the first frame, the program's script and WebAssembly unpacked,
                        the script run, its WebAssembly compiled and instantiated
    of which compiling  the same WebAssembly compiled alone in the same page (new WebAssembly.Module)
  settings window       from the instantiated program to the window ready for input (main, the
                        window built from its table, the first box focused)
  to the first paint    from ready for input to the first contentful paint

Usage: start_phases.py BUILD_WEB [--engines chromium,firefox,webkit] [--rounds 15]"""

import argparse
import base64
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from engines import ENGINES, engine, wait_for  # noqa: E402

HEAD = """<script>performance.mark('head');
var Module = {preRun: [function () { performance.mark('instantiated'); }]};
</script>"""

COMPILE = """
const started = performance.now();
const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
const decoded = performance.now();
new WebAssembly.Module(bytes);
return [decoded - started, performance.now() - decoded];
"""


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('build', type=pathlib.Path)
    arguments.add_argument('--engines', default=','.join(ENGINES))
    arguments.add_argument('--rounds', type=int, default=15)
    options = arguments.parse_args()
    html = (options.build.resolve() / 'runtimes' / 'web' / 'countdown.html').read_text(encoding='utf-8')
    wasm = base64.b64encode((options.build.resolve() / 'runtimes' / 'web' / 'countdown.wasm').read_bytes()).decode()
    marked = html.replace('<head>', '<head>\n' + HEAD, 1)
    body = marked.index('<body>')
    program = marked.index('<script>', body)
    marked = marked[:program] + "<script>performance.mark('program');</script>" + marked[program:]
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / 'countdown.html'
        page.write_text(marked, encoding='utf-8')
        for engine_name in options.engines.split(','):
            phases = {name: [] for name in ('to the head', 'to the program', 'program script', 'settings window',
                                            'to the first paint', 'ready', 'decoding alone', 'compiling alone')}
            with engine(engine_name) as browser:
                for _ in range(options.rounds):
                    browser.open('about:blank')
                    browser.open(page.as_uri())
                    marks = wait_for(30, 'the page painted and ready', lambda: browser.run(
                        "const at = n => (performance.getEntriesByName(n)[0] || {}).startTime;"
                        "const m = ['head', 'program', 'instantiated', 'window-ready', 'first-contentful-paint'].map(at);"
                        "return m.every(v => v !== undefined) ? m : null"))
                    head, program_at, instantiated, ready, paint = marks
                    phases['to the head'].append(head)
                    phases['to the program'].append(program_at - head)
                    phases['program script'].append(instantiated - program_at)
                    phases['settings window'].append(ready - instantiated)
                    phases['to the first paint'].append(paint - ready)
                    phases['ready'].append(ready)
                    decoding, compiling = browser.run(COMPILE, wasm)
                    phases['decoding alone'].append(decoding)
                    phases['compiling alone'].append(compiling)
            print(f'{engine_name} (medians of {options.rounds} loads, ms): ' +
                  ', '.join(f'{name} {statistics.median(values):.1f}' for name, values in phases.items()), flush=True)


if __name__ == '__main__':
    main()
