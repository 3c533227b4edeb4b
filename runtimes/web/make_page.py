"""Writes the page around the built script: countdown.html with the script (and its WebAssembly, which
the script carries) inlined, or a page that loads the script from beside it. Emscripten's own HTML
output fails in its minifier, so the page comes from this template.
Usage: make_page.py TEMPLATE STYLE OUTPUT [--inline SCRIPT | --beside SCRIPT_NAME]"""

import pathlib
import sys


def main():
    template, style, output, how, script = sys.argv[1:6]
    if how == '--inline':
        code = pathlib.Path(script).read_text(encoding='utf-8').replace('</script', '<\\/script')
        tag = '<script>' + code + '</script>'
    else:
        tag = f'<script src="{script}"></script>'
    page = (pathlib.Path(template).read_text(encoding='utf-8')
            .replace('@STYLE@', pathlib.Path(style).read_text(encoding='utf-8').rstrip('\n'))
            .replace('@SCRIPT@', tag))
    pathlib.Path(output).write_text(page, encoding='utf-8')


if __name__ == '__main__':
    main()
