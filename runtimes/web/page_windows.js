// The windows on the page: a panel's title bar that moves it, the place where a window opens, its
// captions fitted once it is laid out, its client area's size reported as it changes, and the text
// encoder's map prepared once the first window is on screen.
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

  // A check box's caption that wraps beyond its control's rectangle, or into the rectangle of another
  // control where the two overlap, is drawn in the same face a little smaller, down to two thirds of
  // its size (numerator / denominator of it, the run time's rule for every run time); it never runs
  // over the control below. Measured once the window is shown, when the page has laid it out.
  function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  function fitCaptions(client, numerator, denominator) {
    var controls = Array.prototype.slice.call(client.children);
    client.querySelectorAll('.check').forEach(function (control) {
      var caption = control.lastElementChild;
      var full = parseFloat(getComputedStyle(control).fontSize);
      var size = full;
      var others = controls.filter(function (other) { return other !== control && other.offsetHeight; })
                           .map(function (other) { return other.getBoundingClientRect(); });
      function spills() {
        if (caption.offsetHeight > control.clientHeight || caption.scrollWidth > caption.clientWidth + 1)
          return true;
        var box = caption.getBoundingClientRect();
        return others.some(function (other) { return overlaps(box, other); });
      }
      caption.style.fontSize = '';
      while (spills() && size - 0.5 >= full * numerator / denominator) {
        size -= 0.5;
        caption.style.fontSize = size + 'px';
      }
    });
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

  return {
    raise: raise,
    makeMovable: makeMovable,
    placeBeside: placeBeside,
    fitCaptions: fitCaptions,
    watchSize: watchSize,
    windowShown: windowShown,
  };
})();
