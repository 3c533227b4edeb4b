// The page's one event queue, its timers and the page coming back. Every user action and timer becomes
// an event in this queue, which the program's loop takes from (page_events.cpp), so that the handlers
// run one after another on one stack, as on the desktop, and a modal dialog can wait inside a handler.
Module['pageEvents'] = (function () {
  var queue = [];
  var waiting = null;

  // One event: the id of what the run time registered for it, and up to three numbers.
  function post(id, a, b, c) {
    queue.push([id, a | 0, b | 0, c | 0]);
    if (waiting) {
      var resume = waiting;
      waiting = null;
      resume();
    }
  }

  function next() {
    if (queue.length)
      return Promise.resolve(queue.shift());
    return new Promise(function (resolve) {
      waiting = function () { resolve(queue.shift()); };
    });
  }

  // Timers: one setTimeout per wake-up, by the wake-up's id. The browser throttles the timeouts of a
  // hidden or frozen page; when it shows again, every timer is woken at once, in the order the timers
  // were made, so the tick catches up before the refresh draws. The timeouts are the tab's, or, while
  // the countdown window is shown in a window of its own, that window's: it stays shown when the tab
  // is hidden behind the lesson, and the browser holds its timeouts back no more than a shown page's.
  var wakeUps = new Map();
  var clock = globalThis;
  function clear(wakeUp) {
    if (wakeUp)
      wakeUp.on.clearTimeout(wakeUp.handle);
  }
  function arm(id, ms) {
    var due = performance.now() + ms;
    wakeUps.set(id, {on: clock, due: due, handle: clock.setTimeout(function () {
      wakeUps.set(id, undefined);
      post(id);
    }, ms)});
  }
  function wakeAfter(id, ms) {
    clear(wakeUps.get(id));
    if (ms < 0)
      wakeUps.set(id, undefined);
    else
      arm(id, ms);
  }
  function dropWakeUp(id) {
    clear(wakeUps.get(id));
    wakeUps.delete(id);
  }
  function wakeAll() {
    wakeUps.forEach(function (wakeUp, id) {
      clear(wakeUp);
      wakeUps.set(id, undefined);
      post(id);
    });
  }
  // The window whose timeouts wake the timers from now on (none: the tab's); those already asked for
  // move there, due when they were.
  function timeoutsOf(view) {
    clock = view || globalThis;
    var now = performance.now();
    wakeUps.forEach(function (wakeUp, id) {
      if (wakeUp && wakeUp.on !== clock) {
        clear(wakeUp);
        arm(id, Math.max(0, wakeUp.due - now));
      }
    });
  }

  // A frozen page's timers are all late when it resumes, whether or not it is shown yet (Chromium
  // resumes a page before it shows it); a hidden page's are late when it is shown again.
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible')
        wakeAll();
    });
    document.addEventListener('resume', wakeAll);
  }

  // An element's event posted with the pointer's place in it and the keys held: Shift 1, Ctrl 2, Alt 4.
  // A click that came before the program listened (the page's window is there before the program) is
  // posted once now.
  function postEvent(id, event) {
    post(id, event.offsetX, event.offsetY, (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0));
  }
  function listen(element, type, id) {
    if (type === 'pointerdown')
      return listenPress(element, id);
    if (type === 'click' && typeof countdownPage !== 'undefined' && countdownPage.takePress(element))
      post(id);
    element.addEventListener(type, function (event) { postEvent(id, event); });
  }
  // A press: the primary button's, as on the desktop, or a tap of a finger or a pen, which is the same
  // press. The mouse's counts as it goes down; a tap counts as it is lifted, which is when the browser
  // takes it for the user's (it may open a window then) and no longer a touch that scrolls. The tap's
  // imitated mouse events are held back, so that they do not land in what the press opened.
  function listenPress(element, id) {
    if (typeof PointerEvent === 'undefined') {
      element.addEventListener('mousedown', function (event) {
        if (event.button === 0)
          postEvent(id, event);
      });
      return;
    }
    var tapping = null;
    element.addEventListener('pointerdown', function (event) {
      if (event.button !== 0)
        return;
      if (event.pointerType === 'mouse') {
        postEvent(id, event);
        return;
      }
      event.preventDefault();
      tapping = event.pointerId;
    });
    element.addEventListener('pointerup', function (event) {
      if (event.pointerId !== tapping)
        return;
      tapping = null;
      postEvent(id, event);
    });
    element.addEventListener('pointercancel', function (event) {
      if (event.pointerId === tapping)
        tapping = null;
    });
  }

  return {
    post: post,
    next: next,
    take: function () { return queue.shift(); },
    wakeAfter: wakeAfter,
    dropWakeUp: dropWakeUp,
    timeoutsOf: timeoutsOf,
    listen: listen,
  };
})();
