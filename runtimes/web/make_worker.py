"""Writes the served page's worker (service_worker.js) for one build: the files it keeps, each with its
SHA-256, and the build's name, made from all of them, so that the worker changes whenever any file does.
Usage: make_worker.py TEMPLATE OUTPUT NAME=PATH..."""

import hashlib
import json
import pathlib
import sys


def main():
    template, output = sys.argv[1:3]
    files = {}
    for argument in sys.argv[3:]:
        name, path = argument.split('=', 1)
        files[name] = hashlib.sha256(pathlib.Path(path).read_bytes()).hexdigest()
    build = hashlib.sha256(''.join(f'{name} {digest}\n' for name, digest in sorted(files.items())).encode()).hexdigest()[:16]
    worker = (pathlib.Path(template).read_text(encoding='utf-8')
              .replace('@FILES@', json.dumps(files, indent=2, sort_keys=True))
              .replace('@BUILD@', build))
    pathlib.Path(output).write_text(worker, encoding='utf-8')


if __name__ == '__main__':
    main()
