"""Writes the page around the built script: countdown.html with the script and its WebAssembly inlined,
compressed, or a page that loads the script from beside it. Either carries the start-up
window's markup (written by page_markup.cpp) and the page's first script (page_early.js), so that the
window is painted and takes input before the program's script runs. Emscripten's own HTML output fails
in its minifier, so the page comes from this template. A served page given --offline also links its web
app manifest and icons, and carries the script that registers its worker (page_offline.js).
Usage: make_page.py TEMPLATE STYLE WINDOW EARLY OUTPUT [--inline SCRIPT WASM | --beside SCRIPT_NAME [--offline SCRIPT]]"""

import base64
import pathlib
import sys
import zlib


def without_comments(script):
    """The script without its whole-line comments, which the page need not carry."""
    return '\n'.join(line for line in script.split('\n') if not line.lstrip().startswith('//'))


def held(element_id, path):
    """A file held in the page as text until the page's first frame is painted, when the first script
    unpacks and runs it: raw deflate (the browser's DecompressionStream('deflate-raw') inflates it), in
    base64, which needs no escaping inside a script element."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    packed = packer.compress(pathlib.Path(path).read_bytes()) + packer.flush()
    return f'<script type="text/plain" id="{element_id}">' + base64.b64encode(packed).decode('ascii') + '</script>'


# What the served page links for a browser to install it: its manifest, and its icon for Safari's home
# screen, which reads no manifest's icons before iOS 15.4.
OFFLINE_HEAD = '<link rel="manifest" href="manifest.webmanifest">\n<link rel="apple-touch-icon" href="icon-192.png">\n'


def main():
    template, style, window, early, output, how, script = sys.argv[1:8]
    if how == '--inline':
        tag = held('countdown-program', script) + '\n' + held('countdown-webassembly', sys.argv[8])
    else:
        tag = f'<script src="{script}" defer></script>'
    read = lambda path: pathlib.Path(path).read_text(encoding='utf-8').rstrip('\n')
    head = ''
    if how == '--beside' and sys.argv[8:9] == ['--offline']:
        head = OFFLINE_HEAD
        tag += '\n<script>\n' + without_comments(read(sys.argv[9])) + '\n</script>'
    page = (read(template)
            .replace('@HEAD@\n', head)
            .replace('@STYLE@', read(style))
            .replace('@WINDOW@', read(window))
            .replace('@EARLY@', '<script>\n' + without_comments(read(early)) + '\n</script>')
            .replace('@SCRIPT@', tag))
    pathlib.Path(output).write_text(page + '\n', encoding='utf-8')


if __name__ == '__main__':
    main()
