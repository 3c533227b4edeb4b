// A window in front of an audience: full screen, the screen kept awake and the idle pointer hidden.
Module['pagePresentation'] = (function () {
  // The screen kept awake while a window in front of an audience is open; taken again when the page
  // shows again or resumes, since the browser lets go of it whenever the page is hidden.
  var awake = new Set();
  var lock = null;
  function requestLock() {
    if (!awake.size || lock || !navigator.wakeLock || document.visibilityState !== 'visible')
      return;
    lock = 'asking';
    navigator.wakeLock.request('screen').then(function (sentinel) {
      lock = sentinel;
      sentinel.addEventListener('release', function () { if (lock === sentinel) lock = null; });
      if (!awake.size)
        releaseLock();
    }, function () { lock = null; });
  }
  function releaseLock() {
    if (lock && lock !== 'asking') {
      var held = lock;
      lock = null;
      held.release();
    }
  }
  function keepAwake(id, on) {
    if (on)
      awake.add(id);
    else
      awake.delete(id);
    if (awake.size)
      requestLock();
    else
      releaseLock();
  }
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible')
        requestLock();
    });
    document.addEventListener('resume', requestLock);
  }

  // The browser lists the screens (the Window Management API) and the page's window is on one of several.
  function screensListed() {
    return typeof window.getScreenDetails === 'function' && !!window.screen.isExtended;
  }
  // The screen in front of the audience, across from the page's own; the browser asks the user's
  // permission for the list now, at the press that opens the window. Nothing where the user says no.
  function audienceScreen() {
    return window.getScreenDetails().then(function (details) {
      var screens = details.screens;
      var buffer = Module['_countdownScreensBuffer'](screens.length);
      var numbers = Module['HEAP32'], at = buffer >> 2;
      screens.forEach(function (s, i) {
        numbers.set([s.left, s.top, s.width, s.height, s.availLeft, s.availTop, s.availWidth, s.availHeight],
                    at + 8 * i);
      });
      numbers.set([window.screenX, window.screenY, window.outerWidth, window.outerHeight], at + 8 * screens.length);
      return screens[Module['_countdownAudienceScreen'](buffer, screens.length)] || null;
    }, function () { return null; });
  }

  // Full screen with the Fullscreen API, on the screen across from the page's where the browser
  // lists several, else on the page's own; where the browser refuses, the panel fills the page.
  // Leaving full screen by Esc or the browser's own control posts `id`. Returns what puts the panel
  // back to its size.
  function maximise(panel, id) {
    panel.classList.add('maximised');
    var wanted = true;
    function fullScreenOn(screen) {
      if (!wanted)
        return;
      var options = {navigationUI: 'hide'};
      if (screen)
        options.screen = screen;
      panel.requestFullscreen(options).then(function () {}, function () {
        panel.classList.add('filling');
      });
      // The same press may open the settings' own window on the page's screen (page_companion.js).
      if (screen)
        Module['pageCompanion'].accompany(panel, screen);
    }
    if (!panel.requestFullscreen || !document.fullscreenEnabled)
      panel.classList.add('filling');
    else if (screensListed())
      audienceScreen().then(fullScreenOn);
    else
      fullScreenOn(null);
    // Filling the page, the panel goes back to its size on Esc, as full screen would.
    function onEscape(event) {
      if (event.key === 'Escape' && panel.classList.contains('filling')) {
        restore();
        Module['pageEvents'].post(id);
      }
    }
    function onLeave() {
      if (document.fullscreenElement !== panel && !panel.classList.contains('filling')) {
        document.removeEventListener('fullscreenchange', onLeave);
        panel.classList.remove('maximised');
        Module['pageEvents'].post(id);
      }
    }
    function restore() {
      wanted = false;
      document.removeEventListener('fullscreenchange', onLeave);
      document.removeEventListener('keydown', onEscape);
      panel.classList.remove('maximised', 'filling');
      if (document.fullscreenElement === panel)
        document.exitFullscreen().catch(function () {});
    }
    document.addEventListener('keydown', onEscape);
    document.addEventListener('fullscreenchange', onLeave);
    return restore;
  }

  // Over the maximised line the pointer hides after `delay` ms without movement, and shows again when
  // moved.
  function hideIdlePointer(panel, delay) {
    var timer = 0;
    function moved() {
      panel.classList.remove('pointer-idle');
      clearTimeout(timer);
      timer = setTimeout(function () {
        if (panel.classList.contains('maximised'))
          panel.classList.add('pointer-idle');
      }, delay);
    }
    panel.addEventListener('pointermove', moved);
    panel.addEventListener('fullscreenchange', moved);
    moved();
  }

  return {keepAwake: keepAwake, maximise: maximise, hideIdlePointer: hideIdlePointer};
})();
