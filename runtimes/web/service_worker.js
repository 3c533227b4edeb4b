// The served page's worker, beside the page: it keeps the page's files in the browser so that the page
// opens again in a room without a network. make_worker.py writes the build's files and their SHA-256
// into it, with a name for the build made from them all, so the worker's own bytes change with any
// file, and the browser installs the new one as the page is next opened with a network.
//
// One build at a time: a worker fills a cache of its own build's name with every file at once, each
// checked against its hash, or with none (a folder half replaced on the server installs nothing, and
// the worker before it stays); it answers the page's files from that one cache only, before the
// network; and once it is active it deletes the caches of the builds before it. A waiting worker takes
// over when the pages of the build before it are closed, or when one of them, holding all its files,
// tells it to (page_offline.js), so no page runs on two builds' files.
'use strict';

const FILES = @FILES@;
const BUILD = '@BUILD@';

// The caches of this copy of the page: another copy on the same server, under another folder, keeps
// its own.
const OURS = 'countdown ' + self.registration.scope + ' ';
const CACHE = OURS + BUILD;

// What each file is, whatever the server calls it: the WebAssembly compiles as it arrives only when
// its type says so.
const TYPES = {
  html: 'text/html; charset=utf-8', js: 'text/javascript; charset=utf-8', wasm: 'application/wasm',
  webmanifest: 'application/manifest+json', png: 'image/png',
};

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A file as this build made it, fetched past the browser's HTTP cache, which may still hold the build
// before; kept without the server's redirects, which a page's own request must not be answered with.
async function fetched(name) {
  const response = await fetch(new Request(name, {cache: 'reload'}));
  if (!response.ok)
    throw new Error(`${name}: ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== FILES[name])
    throw new Error(`${name} on the server is not of build ${BUILD}`);
  return new Response(bytes, {headers: {'Content-Type': TYPES[name.split('.').pop()]}});
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(FILES);
    const responses = await Promise.all(names.map(fetched));
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(OURS) && name !== CACHE).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over')
    self.skipWaiting();
});

// The cache, opened once for the worker's life: the page's start asks for three files at once.
let cache = null;
function opened() {
  cache = cache || caches.open(CACHE).catch((error) => {
    cache = null;
    throw error;
  });
  return cache;
}

// The page's own files from the cache, whatever the query; the folder's address is the page. Anything
// else goes to the network untouched.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Object.prototype.hasOwnProperty.call(FILES, name))
    return;
  event.respondWith(opened().then((cache) => cache.match(name)).then((kept) => kept || fetch(request)));
});
