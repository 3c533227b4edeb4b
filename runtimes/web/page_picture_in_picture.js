// A window in front of every other window on the desktop, where the browser has Document
// Picture-in-Picture (Chromium and Edge, Firefox of late): the countdown window of normal size goes
// there, so that it stays in front of a slide show full screen in another program. The panel itself moves into that
// window's document, with the page's style, and its controls work there as they do in the tab; it comes
// back when the window closes. Where the browser has no such window, or refuses it, the panel stays
// in the tab.
Module['pagePictureInPicture'] = (function () {
  // What the window adds to the page's style: the panel is the whole window, whose own frame has the
  // title and the close button.
  var inFrontStyle =
    'html, body { margin: 0; height: 100%; overflow: hidden; }' +
    '.panel.in-front { position: fixed; left: 0 !important; top: 0 !important; right: 0; bottom: 0;' +
    ' border: 0; box-shadow: none; }' +
    '.panel.in-front .title-bar { display: none; }' +
    '.panel.in-front .client { width: 100vw !important; height: 100vh !important; resize: none; }';

  // The screen kept awake while the window is shown: the window's own lock, which holds while the
  // window is shown even when the tab is hidden behind the slide show.
  function keepAwake(front) {
    var lock = null;
    function request() {
      var wakeLock = front.navigator.wakeLock;
      if (lock || !wakeLock || front.document.visibilityState !== 'visible')
        return;
      lock = 'asking';
      wakeLock.request('screen').then(function (sentinel) {
        lock = sentinel;
        sentinel.addEventListener('release', function () { if (lock === sentinel) lock = null; });
      }, function () { lock = null; });
    }
    front.document.addEventListener('visibilitychange', request);
    request();
    return function release() {
      front.document.removeEventListener('visibilitychange', request);
      if (lock && lock !== 'asking')
        lock.release();
      lock = null;
    };
  }

  // Opens the window of `width` × `height` and moves the panel into it, within the press that opened
  // the countdown window (the browser asks for the user's activation). Size changes post `resizedId`;
  // the user closing the window (its close button, or back to the tab) posts `closedId`, the panel back
  // in the tab, hidden. The panel waits unseen meanwhile, and is shown in the tab where the window does
  // not open. Returns what takes the panel back and closes the window, when the program closes it;
  // undefined where the browser has no such window or no press to open it from.
  function open(panel, width, height, resizedId, closedId) {
    var api = window.documentPictureInPicture;
    if (!api || typeof api.requestWindow !== 'function' ||
        (navigator.userActivation && !navigator.userActivation.isActive))
      return undefined;
    var home = panel.parentNode, next = panel.nextSibling;
    var front = null, releaseLock = null, wanted = true;
    panel.style.visibility = 'hidden';
    function comeBack() {
      panel.classList.remove('in-front');
      panel.style.visibility = '';
      Module['pageWindows'].putBack(panel, home, next);
    }
    function resized() {
      Module['pageEvents'].post(resizedId);
    }
    function closedByUser() {
      leave();
      panel.hidden = true;
      Module['pageEvents'].post(closedId);
    }
    function leave() {
      wanted = false;
      if (!front) {
        panel.style.visibility = '';
        return;
      }
      var closing = front;
      front = null;
      closing.removeEventListener('pagehide', closedByUser);
      closing.removeEventListener('resize', resized);
      Module['pageEvents'].timeoutsOf(null);
      releaseLock();
      comeBack();
      closing.close();
    }
    var asked;
    try {
      asked = api.requestWindow({width: width, height: height});
    } catch (refused) {
      asked = Promise.reject(refused);
    }
    asked.then(function (opened) {
      if (!wanted) {
        opened.close();
        return;
      }
      front = opened;
      var into = opened.document;
      into.title = panel.getAttribute('aria-label') || document.title;
      Module['pageWindows'].dressAsPage(into, inFrontStyle);
      into.body.appendChild(panel);
      panel.classList.add('in-front');
      panel.style.visibility = '';
      opened.addEventListener('pagehide', closedByUser);
      opened.addEventListener('resize', resized);
      releaseLock = keepAwake(opened);
      Module['pageEvents'].timeoutsOf(opened);
      resized();
    }, function () {
      if (wanted)
        leave();
    });
    return leave;
  }

  // The font dialog opened from the window, fitted into it: the window grows, as the press that opened
  // the dialog lets the page resize it, to hold the dialog whole, and goes back to its size once the
  // dialog closes. In the tab the page holds it already.
  function fitDialog(dialog) {
    var front = dialog.ownerDocument.defaultView;
    if (!front || front === window || front !== (window.documentPictureInPicture || {}).window)
      return;
    // Its whole size, which the browser's own style keeps within the window while it is shown.
    var margin = 16;
    dialog.style.maxWidth = dialog.style.maxHeight = 'none';
    var box = dialog.getBoundingClientRect();
    dialog.style.maxWidth = dialog.style.maxHeight = '';
    var wider = Math.max(0, Math.ceil(box.width) + 2 * margin - front.innerWidth);
    var taller = Math.max(0, Math.ceil(box.height) + 2 * margin - front.innerHeight);
    if (!wider && !taller)
      return;
    var before = [front.outerWidth, front.outerHeight];
    try {
      front.resizeBy(wider, taller);
    } catch (refused) {
      return;
    }
    dialog.addEventListener('close', function () {
      try {
        front.resizeTo(before[0], before[1]);
      } catch (refused) {
        // Closed by Esc, which lets no page resize its window: it stays as large as the dialog made it.
      }
    }, {once: true});
  }

  return {open: open, fitDialog: fitDialog};
})();
