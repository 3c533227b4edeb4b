// The windows on the page: a panel's title bar that moves it, the place where a window opens, its
// captions fitted once it is laid out, its client area's size reported as it changes, the text
// encoder's map prepared once the first window is on screen, and a window of the browser's own that
// panels move into, dressed as the page and left for the page again.
Module['pageWindows'] = (function () {
  // The encoder's map takes a tenth of a second to build. Asked for once the first window is shown, it
  // is built after the window's first frame, while the page is idle, and the first tick that reads a
  // Chinese text does not wait for it; asked for earlier, it would hold up the start, which has idle
  // moments of its own. Engines without idle callbacks (WebKit) build it in the task after the frame,
  // not before it: the window is painted first.
  var prepared = false;
  function windowShown() {
    if (prepared)
      return;
    prepared = true;
    requestAnimationFrame(function () {
      (window.requestIdleCallback || setTimeout)(function () { Module['programText'].prepare(); });
    });
  }

  // A panel's title bar moves it; pressing anywhere on it brings it to the front. Where the user
  // leaves a window, by its title, it opens again.
  var front = 1;
  var leftByUser = new Map();
  function raise(panel) {
    panel.style.zIndex = String(++front);
  }
  function makeMovable(panel, bar) {
    panel.addEventListener('pointerdown', function () { raise(panel); }, true);
    bar.addEventListener('pointerdown', function (event) {
      if (event.button !== 0 || event.target.closest('button') || panel.classList.contains('maximised'))
        return;
      var startX = event.clientX - panel.offsetLeft;
      var startY = event.clientY - panel.offsetTop;
      bar.setPointerCapture(event.pointerId);
      function move(e) {
        // The title bar stays where it can be taken again.
        var left = Math.min(Math.max(e.clientX - startX, 40 - panel.offsetWidth), window.innerWidth - 40);
        var top = Math.min(Math.max(e.clientY - startY, 0), window.innerHeight - 24);
        panel.style.left = left + 'px';
        panel.style.top = top + 'px';
      }
      function end() {
        leftByUser.set(panel.getAttribute('aria-label'), {left: panel.offsetLeft, top: panel.offsetTop});
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', end);
        bar.removeEventListener('pointercancel', end);
      }
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', end);
      bar.addEventListener('pointercancel', end);
      event.preventDefault();
    });
  }

  // A window opened from another opens where it leaves its opener in sight, as a window manager
  // places it: to the right of the opener where the page has room, else below it, else cascaded by a
  // title bar's height from the opener's corner, and kept on the page. A window the user has moved
  // opens where it was left, its title bar kept on the page.
  function placeBeside(panel, opener) {
    var width = panel.offsetWidth, height = panel.offsetHeight;
    var pageWidth = window.innerWidth, pageHeight = window.innerHeight;
    var left, top;
    var kept = leftByUser.get(panel.getAttribute('aria-label'));
    if (kept) {
      left = Math.min(Math.max(kept.left, 40 - width), pageWidth - 40);
      top = Math.min(Math.max(kept.top, 0), pageHeight - 24);
    } else if (!opener || opener.hidden) {
      return;
    } else {
      var placed = besideOpener(width, height, opener, pageWidth, pageHeight);
      left = placed[0];
      top = placed[1];
    }
    panel.style.left = left + 'px';
    panel.style.top = top + 'px';
  }
  function besideOpener(width, height, opener, pageWidth, pageHeight) {
    var gap = 8;
    var o = {left: opener.offsetLeft, top: opener.offsetTop,
             right: opener.offsetLeft + opener.offsetWidth, bottom: opener.offsetTop + opener.offsetHeight};
    var left, top;
    if (o.right + gap + width <= pageWidth) {
      left = o.right + gap;
      top = Math.max(0, Math.min(o.top, pageHeight - height));
    } else if (o.bottom + gap + height <= pageHeight) {
      left = Math.max(0, Math.min(o.left, pageWidth - width));
      top = o.bottom + gap;
    } else {
      var step = opener.firstElementChild ? opener.firstElementChild.offsetHeight : 28;
      left = Math.max(0, Math.min(o.left + step, pageWidth - width));
      top = Math.max(0, Math.min(o.top + step, pageHeight - height));
    }
    return [left, top];
  }

  // A check box's caption fitted to its control: the page's first script does it (page_early.js), which
  // fits the page's own window before its first frame.
  function fitCaptions(client) {
    if (typeof countdownPage !== 'undefined')
      countdownPage.fitCaptions(client);
  }

  // The client area's size, reported whenever it changes (the user's resize handle, full screen).
  function watchSize(client, id) {
    var last = '';
    var observer = new ResizeObserver(function () {
      var size = client.clientWidth + 'x' + client.clientHeight;
      if (size !== last) {
        last = size;
        Module['pageEvents'].post(id);
      }
    });
    observer.observe(client);
    return observer;
  }

  // Another window's document made to look like the page: the page's language and style sheets, then
  // the rules of that window's own.
  function dressAsPage(into, ownStyle) {
    into.documentElement.lang = document.documentElement.lang;
    document.querySelectorAll('head style, head link[rel="stylesheet"]').forEach(function (sheet) {
      into.head.appendChild(into.importNode(sheet, true));
    });
    var own = into.createElement('style');
    own.textContent = ownStyle;
    into.head.appendChild(own);
  }

  // A panel that went into another window, back where it stood in the page: before the element that
  // followed it, if that is still there.
  function putBack(panel, parent, next) {
    parent.insertBefore(panel, next && next.parentNode === parent ? next : null);
  }

  return {
    raise: raise,
    dressAsPage: dressAsPage,
    putBack: putBack,
    makeMovable: makeMovable,
    placeBeside: placeBeside,
    fitCaptions: fitCaptions,
    watchSize: watchSize,
    windowShown: windowShown,
  };
})();
