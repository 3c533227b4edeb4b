"""Writes the page around the built script: countdown.html with the script (and its WebAssembly, which
the script carries) inlined, or a page that loads the script from beside it. Either carries the start-up
window's markup (written by page_markup.cpp) and the page's first script (page_early.js), so that the
window is painted and takes input before the program's script runs. Emscripten's own HTML output fails
in its minifier, so the page comes from this template.
Usage: make_page.py TEMPLATE STYLE WINDOW EARLY OUTPUT [--inline SCRIPT | --beside SCRIPT_NAME]"""

import pathlib
import sys


def without_comments(script):
    """The script without its whole-line comments, which the page need not carry."""
    return '\n'.join(line for line in script.split('\n') if not line.lstrip().startswith('//'))


def main():
    template, style, window, early, output, how, script = sys.argv[1:8]
    if how == '--inline':
        # Held as text until the page's first frame is painted; the first script then runs it.
        code = pathlib.Path(script).read_text(encoding='utf-8').replace('</script', '<\\/script')
        tag = '<script type="text/plain" id="countdown-program">' + code + '</script>'
    else:
        tag = f'<script src="{script}" defer></script>'
    read = lambda path: pathlib.Path(path).read_text(encoding='utf-8').rstrip('\n')
    page = (read(template)
            .replace('@STYLE@', read(style))
            .replace('@WINDOW@', read(window))
            .replace('@EARLY@', '<script>\n' + without_comments(read(early)) + '\n</script>')
            .replace('@SCRIPT@', tag))
    pathlib.Path(output).write_text(page + '\n', encoding='utf-8')


if __name__ == '__main__':
    main()
