// The settings kept in front of the presenter. A window that goes full screen on another screen takes
// the browser's whole window there, and with it every window on the page. Where the browser lets a
// page that may use the screens open one popup in the press that went full screen (Chromium's
// companion window), the windows left on the page move into a window of their own on the page's
// screen, as they stand: the same elements, with what was typed, ticked and focused, so the program
// reads and hears them as before. When full screen ends, or the user closes that window, they go back
// into the page where they were, and the window closes.
Module['pageCompanion'] = (function () {
  var open = null;

  // The popup's own look: the windows one below another from its corner, their frames drawn by the
  // browser's window, which carries their titles.
  var companionStyle =
    'html.companion body { overflow: auto; }' +
    'html.companion main { display: flex; flex-direction: column; align-items: flex-start; }' +
    'html.companion .panel { position: static; border: 0; box-shadow: none; }' +
    'html.companion .title-bar { display: none; }';

  // Whether the page's window is on `screen`: full screen there leaves no window behind out of sight.
  function onScreen(screen) {
    var x = window.screenX + window.outerWidth / 2, y = window.screenY + window.outerHeight / 2;
    return x >= screen.left && x < screen.left + screen.width && y >= screen.top && y < screen.top + screen.height;
  }

  // Called in the press that asked for `panel` full screen on `screen`, right after the request.
  function accompany(panel, screen) {
    if (open || !screen || onScreen(screen))
      return;
    var left = Array.prototype.filter.call(document.querySelectorAll('main > .panel'), function (other) {
      return other !== panel && !other.hidden;
    });
    if (!left.length)
      return;
    // Where the first of them stands on the page's screen, the popup as large as their client areas.
    var first = left[0].getBoundingClientRect();
    var width = 0, height = 0;
    left.forEach(function (other) {
      var client = other.querySelector('.client') || other;
      width = Math.max(width, client.offsetWidth);
      height += client.offsetHeight;
    });
    var features = 'popup,left=' + Math.round(window.screenX + first.left) +
                   ',top=' + Math.round(window.screenY + window.outerHeight - window.innerHeight + first.top) +
                   ',width=' + width + ',height=' + height;
    var popup = null, doc = null;
    try {
      popup = window.open('', 'countdown-companion', features);
      doc = popup && popup.document;
    } catch (refused) {
      doc = null;
    }
    if (!doc) {
      if (popup)
        popup.close();
      return;
    }
    build(doc, left);
    var focused = document.activeElement;
    var moved = left.map(function (other) {
      return {panel: other, parent: other.parentNode, next: other.nextSibling};
    });
    var area = doc.querySelector('main');
    moved.forEach(function (m) { area.appendChild(m.panel); });
    if (typeof countdownPage !== 'undefined')
      countdownPage.filterNumbersIn(doc);
    if (focused && left.some(function (other) { return other.contains(focused); }))
      focused.focus();

    open = {popup: popup, doc: doc, moved: moved, panel: panel};
    document.addEventListener('fullscreenchange', onFullScreenChange);
    document.addEventListener('fullscreenerror', bringBack);
    window.addEventListener('pagehide', bringBack);
    popup.addEventListener('pagehide', bringBack);
  }

  function build(doc, left) {
    doc.documentElement.className = 'companion';
    doc.title = left.map(function (other) { return other.getAttribute('aria-label'); }).join(' · ');
    Module['pageWindows'].dressAsPage(doc, companionStyle);
    doc.body.appendChild(doc.createElement('main'));
  }

  function onFullScreenChange() {
    if (open && document.fullscreenElement !== open.panel)
      bringBack();
  }

  // The windows go back where they were, the focus with them, and the popup closes.
  function bringBack() {
    if (!open)
      return;
    var was = open;
    open = null;
    document.removeEventListener('fullscreenchange', onFullScreenChange);
    document.removeEventListener('fullscreenerror', bringBack);
    window.removeEventListener('pagehide', bringBack);
    was.popup.removeEventListener('pagehide', bringBack);
    var focused = was.doc.activeElement;
    was.moved.forEach(function (m) {
      Module['pageWindows'].putBack(m.panel, m.parent, m.next);
    });
    if (focused && was.moved.some(function (m) { return m.panel.contains(focused); }))
      focused.focus();
    if (!was.popup.closed)
      was.popup.close();
  }

  return {accompany: accompany};
})();
