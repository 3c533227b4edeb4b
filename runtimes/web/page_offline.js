// The served page's offline copy: service-worker.js, beside the page, keeps the page's files in the
// browser and answers for them when there is no network. It is registered once the program has started
// (its window-ready mark), in the browser's next idle time, so it takes nothing from the page's first
// frame or its start. A newer build's worker, found then or later, is told to take over as soon as
// it is installed: this page holds all its files by then, and the next opening gets the new build
// whole. A page opened from disk has no worker, and none is tried; where the browser refuses one (a
// page served over plain http from another machine), the page works as before, only not offline.
(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext || location.protocol === 'file:')
    return;
  function takeOver(worker) {
    if (worker && navigator.serviceWorker.controller)
      worker.postMessage('take-over');
  }
  function register() {
    navigator.serviceWorker.register('service-worker.js').then(function (registration) {
      takeOver(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var installing = registration.installing;
        installing.addEventListener('statechange', function () {
          if (installing.state === 'installed')
            takeOver(installing);
        });
      });
    }, function () {});
  }
  function whenIdle() {
    if (window.requestIdleCallback)
      requestIdleCallback(register, {timeout: 2000});
    else
      setTimeout(register, 0);
  }
  function started() {
    return performance.getEntriesByName('window-ready').length > 0;
  }
  if (started()) {
    whenIdle();
    return;
  }
  try {
    var observer = new PerformanceObserver(function () {
      if (started()) {
        observer.disconnect();
        whenIdle();
      }
    });
    observer.observe({type: 'mark'});
  } catch (error) {
    addEventListener('load', whenIdle);
  }
})();
