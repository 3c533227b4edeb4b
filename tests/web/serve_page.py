"""The served page (the build's runtimes/web/served/, which scripts/build-web.sh copies to
dist-web/served/) as a teacher puts it on a web server: from a server of the test's own on 127.0.0.1,
under a folder of its own. In Chromium: DevTools finds it installable, its worker takes it over, and
with the server stopped and the network off it opens again and counts; a second build put on the
server in its place replaces the first whole, and a folder only half replaced changes nothing. In
Firefox and WebKit it opens and counts, and where the engine keeps it with its worker, it does so with
the server stopped too. Each step names itself when it fails; the server and the browser are ended
whatever happens.
Usage: serve_page.py ENGINE SERVED_FOLDER"""

import contextlib
import functools
import hashlib
import http.server
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading

from engines import StepFailed, engine, wait_for
from drive_page import Page, drive, step

MAKE_WORKER = pathlib.Path(__file__).resolve().parents[2] / 'runtimes' / 'web' / 'make_worker.py'
# The files the worker keeps, by the names the page asks for them.
KEPT = ('index.html', 'countdown.js', 'countdown.wasm', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png')


class Handler(http.server.SimpleHTTPRequestHandler):
    """A static server as any would be, with the types a static host gives these files."""
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{
        '.wasm': 'application/wasm', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
        '.html': 'text/html; charset=utf-8', '.png': 'image/png'})

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def server(root):
    """A web server for `root` on a free port of 127.0.0.1, in a thread of this process; `stop()`
    ends it before the context does, and the port is closed once it returns."""
    httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=str(root)))
    thread = threading.Thread(target=httpd.serve_forever, daemon=True)
    thread.start()
    stopped = []

    def stop():
        if not stopped:
            httpd.shutdown()
            httpd.server_close()
            thread.join()
            stopped.append(True)
        with socket.socket() as probe:
            if probe.connect_ex(httpd.server_address) == 0:
                raise StepFailed('the server still answers after it was stopped')
    httpd.stop = stop
    try:
        yield httpd
    finally:
        stop()


def put(source, target):
    """A file uploaded in the place of another: its time later than the one it replaces by more than
    the second that a server's If-Modified-Since compares."""
    later = target.stat().st_mtime + 10
    shutil.copy(source, target)
    os.utime(target, (later, later))


@contextlib.contextmanager
def serving(folder, root):
    """A copy of `folder` put on a server of the test's own as root/countdown/: the server, and the
    page's address there."""
    shutil.copytree(folder, root / 'countdown')
    with server(root) as httpd:
        yield httpd, f'http://127.0.0.1:{httpd.server_address[1]}/countdown/'


def open_page(browser, url):
    """Opens the page; a page that does not open (no network, and no worker answering) fails the step."""
    try:
        browser.open(url)
    except Exception as error:  # each engine's driver has its own error for a page that does not load
        raise StepFailed(f'{url} did not open: {str(error).splitlines()[0]}') from None


def network(browser, on):
    """Chromium's network, as DevTools emulates it (engines.py starts it off)."""
    if browser.name == 'chromium':
        browser.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': not on, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})


def counts(page, what):
    """The program is ready, and a length typed with 设置 pressed makes the line count down."""
    step(f'{what}: the program ready, a length typed and 设置 pressed, the line counts down')
    page.program_ready(60)
    page.start(seconds='5')
    first = page.wait_line(10, 'the countdown line', r'^0时0分[1-4]秒$')
    try:
        wait_for(10, f'the line one second after {first}',
                 lambda: re.fullmatch(r'0时0分[0-3]秒', page.line() or '') and page.line() != first)
    except StepFailed as failure:
        raise StepFailed(f'{failure}; the line shows {page.line()!r}') from None
    page.close_countdown()


def described(page):
    step('the page describes itself to search engines and home screens')
    if not page.js('const m = document.querySelector("meta[name=description]"); return !!m && m.content.length > 10'):
        raise StepFailed('the page has no description')


# Marks when the page registers its worker, in every page that the browser opens from then on.
REGISTRATION_MARK = """
if (window.ServiceWorkerContainer) {
  const register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function () {
    performance.mark('worker-registered');
    return register.apply(this, arguments);
  };
}
"""


def registered_late(page):
    """The worker is registered after the page's first paint and the program's start, not before."""
    step('the worker registered after the first paint and the program\'s start')
    at = wait_for(30, 'the worker registered', lambda: page.js(
        "const at = (n) => { const m = performance.getEntriesByName(n); return m.length ? m[0].startTime : null; };"
        "const r = at('worker-registered'); return r === null ? null : [r, at('first-contentful-paint'), at('window-ready')]"))
    if at[1] is None or at[2] is None or at[0] < max(at[1], at[2]):
        raise StepFailed(f'the worker was registered at {at[0]:.1f} ms, the first paint was at {at[1]} ms, '
                         f'the program ready at {at[2]} ms')


def controlled(page, seconds=60):
    wait_for(seconds, "the page's worker taking it over (navigator.serviceWorker.controller)",
             lambda: page.js('return !!(navigator.serviceWorker && navigator.serviceWorker.controller)'))


def no_errors(page, what):
    errors = page.browser.errors()
    if errors:
        raise StepFailed(f'{what}: errors in the page: {errors}')


def installable(browser, page, url):
    """DevTools' own check that the browser offers to install the page, and its manifest as read."""
    step('DevTools finds the page installable and its manifest without an error')
    last = {}

    def clean():
        last['errors'] = browser.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
        return not last['errors']
    try:
        wait_for(30, 'no installability errors', clean, interval=0.5)
    except StepFailed as failure:
        raise StepFailed(f'{failure}: {last["errors"]}') from None
    manifest = browser.driver.execute_cdp_cmd('Page.getAppManifest', {})
    if manifest.get('errors') or manifest.get('url') != url + 'manifest.webmanifest':
        raise StepFailed(f'the manifest at {manifest.get("url")} has errors: {manifest.get("errors")}')


# What the page now gets for each of its files, through its worker if it has one: the SHA-256 of each.
FETCHED = """
const names = arguments[0];
return Promise.all(names.map(async (name) => {
  const bytes = await (await fetch(name)).arrayBuffer();
  return [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((b) => b.toString(16).padStart(2, '0')).join('');
})).then((digests) => Object.fromEntries(names.map((name, i) => [name, digests[i]])));
"""


def digests(folder):
    return {name: hashlib.sha256((folder / name).read_bytes()).hexdigest() for name in KEPT}


def served_offline(browser, served, work):
    """Installed from the server, then opened again with the server gone and the network off."""
    root = work / 'offline'
    with serving(served, root) as (httpd, url):
        step(f'the served copy opens from {url}')
        network(browser, True)
        if browser.name == 'chromium':
            browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': REGISTRATION_MARK})
        open_page(browser, url)
        page = Page(browser)
        if browser.name == 'chromium':
            registered_late(page)
        counts(page, 'from the server')
        described(page)
        controlled(page)
        if browser.name == 'chromium':
            installable(browser, page, url)
        got = page.js(FETCHED, list(KEPT))
        if got != digests(root / 'countdown'):
            raise StepFailed(f'the page gets other files than those on the server: {got}')
        no_errors(page, 'from the server')

        step('the server stopped and the network off: the page opens again')
        httpd.stop()
        network(browser, False)
        open_page(browser, url)
        counts(page, 'without a network')
        open_page(browser, url + 'index.html?from=home-screen')
        page.program_ready(60)
        no_errors(page, 'without a network')


def build(served, folder, mark):
    """A build of the served page marked `mark` in its page, its script and its WebAssembly (a custom
    section of that name), with its worker made by the build's own tool."""
    folder.mkdir(parents=True)
    for name in KEPT:
        shutil.copy(served / name, folder / name)
    page = folder / 'index.html'
    page.write_text(page.read_text(encoding='utf-8').replace('<head>', f'<head>\n<meta name="build" content="{mark}">', 1),
                    encoding='utf-8')
    with open(folder / 'countdown.js', 'a', encoding='utf-8') as script:
        script.write(f'\nwindow.servedBuild = "{mark}";\n')
    name = mark.encode()
    with open(folder / 'countdown.wasm', 'ab') as wasm:
        wasm.write(bytes([0, len(name) + 1, len(name)]) + name)
    subprocess.run([sys.executable, str(MAKE_WORKER), str(MAKE_WORKER.with_name('service_worker.js')),
                    str(folder / 'service-worker.js')] + [f'{name}={folder / name}' for name in KEPT], check=True)
    return folder


def which_build(page, builds):
    """The build the open page is, by its page and its script, and by every file it now gets; fails on
    a mix of two builds."""
    page.program_ready(60)
    shown = page.js('const m = document.querySelector("meta[name=build]");'
                    'return [m && m.content, window.servedBuild || null]')
    got = page.js(FETCHED, list(KEPT))
    of = {name: {mark for mark, files in builds.items() if files[name] == digest} for name, digest in got.items()}
    marks = set(shown).intersection(*of.values())
    if len(marks) != 1:
        raise StepFailed(f'the page mixes builds: page and script {shown}, files {of}')
    return marks.pop()


# Asks the browser to look for a new worker until it installs one or refuses it, and says which: the
# new worker's state once it has left "installing" ('installed' or 'redundant').
UPDATE = """
const registration = await navigator.serviceWorker.getRegistration();
let found = null;
registration.addEventListener('updatefound', () => { found = registration.installing; });
for (const until = performance.now() + 20000; performance.now() < until;) {
  await registration.update().catch(() => {});
  const worker = found || registration.installing || registration.waiting;
  if (worker) {
    if (worker.state === 'installing')
      await new Promise((done) => worker.addEventListener('statechange', done, {once: true}));
    return worker.state;
  }
  await new Promise((done) => setTimeout(done, 500));
}
return 'none';
"""


def cache_names(page):
    return page.js('return caches.keys()')


def build_name(folder):
    return re.search(r"BUILD = '(\w+)'", (folder / 'service-worker.js').read_text(encoding='utf-8')).group(1)


def replaced_whole(browser, served, work):
    """Build B put on the server in the place of build A: first half of it, which changes nothing, then
    the whole, which the page gets whole at a later opening."""
    builds = {mark: build(served, work / 'builds' / mark, mark) for mark in ('A', 'B')}
    files = {mark: digests(folder) for mark, folder in builds.items()}
    root = work / 'update'
    with serving(builds['A'], root) as (httpd, url):
        step(f'build A opens from {url}, kept by its worker')
        network(browser, True)
        open_page(browser, url)
        page = Page(browser)
        controlled(page)
        if which_build(page, files) != 'A':
            raise StepFailed('build A is not what the page shows')

        step("build B half put in A's place (its page and worker, A's script and WebAssembly): the page stays A whole")
        for name in ('index.html', 'service-worker.js'):
            put(builds['B'] / name, root / 'countdown' / name)
        open_page(browser, url)
        if which_build(page, files) != 'A':
            raise StepFailed('the page shows build B while the server has only half of it')
        state = page.js('return (async () => {' + UPDATE + '})()')
        if state != 'redundant':
            raise StepFailed(f"the worker of a half-replaced build was not refused: it is {state}")
        open_page(browser, url)
        if which_build(page, files) != 'A':
            raise StepFailed('the page shows build B while the server has only half of it')

        step('build B whole on the server: installed beside A, it takes over, and the next opening is B whole')
        for name in KEPT + ('service-worker.js',):
            put(builds['B'] / name, root / 'countdown' / name)
        open_page(browser, url)
        if which_build(page, files) != 'A':
            raise StepFailed('the opening that finds build B on the server is not A whole')
        state = page.js('return (async () => {' + UPDATE + '})()')
        if state not in ('installed', 'activating', 'activated'):
            raise StepFailed(f"build B's worker was not installed: it is {state}")
        ours = [f'countdown {url} {build_name(builds[mark])}' for mark in ('A', 'B')]
        wait_for(30, "build B's worker active, with build A's files deleted",
                 lambda: cache_names(page) == ours[1:] and page.js(
                     'return navigator.serviceWorker.getRegistration().then((r) => !r.waiting && !r.installing)'))
        open_page(browser, url)
        if which_build(page, files) != 'B':
            raise StepFailed('the opening after build B took over is not B')
        counts(page, 'build B')

        step('build B without a network')
        httpd.stop()
        network(browser, False)
        open_page(browser, url)
        if which_build(page, files) != 'B':
            raise StepFailed('without a network the page is not build B')
        no_errors(page, 'build B')


def run(engine_name, served):
    with tempfile.TemporaryDirectory() as folder, engine(engine_name) as browser:
        work = pathlib.Path(folder)
        if engine_name == 'chromium':
            served_offline(browser, served, work)
            replaced_whole(browser, served, work)
            return
        with serving(served, work / 'root') as (httpd, url):
            step(f'the served copy opens from {url}')
            open_page(browser, url)
            page = Page(browser)
            counts(page, 'from the server')
            no_errors(page, 'from the server')
            if not page.js('return "serviceWorker" in navigator && isSecureContext'):
                print(f'-- {engine_name} has no service workers here: opened and counted only', flush=True)
                return
            controlled(page)
            step('the server stopped: the page opens again from its worker')
            httpd.stop()
            open_page(browser, url)
            counts(page, 'with the server stopped')


if __name__ == '__main__':
    sys.exit(drive(run, 'SERVED_FOLDER'))
