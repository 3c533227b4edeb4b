// The page's side of the run time: what only script can do in a browser. Every user action and timer
// becomes an event in one queue that the program's loop takes from (web_runtime.cpp), so that the
// handlers run one after another on one stack, as on the desktop, and a modal dialog can wait inside a
// handler. Windows are framed panels; their controls are built by the run time itself.
Module['page'] = (function () {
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
  // were made, so the tick catches up before the refresh draws.
  var wakeUps = new Map();
  function wakeAfter(id, ms) {
    clearTimeout(wakeUps.get(id));
    wakeUps.set(id, ms < 0 ? undefined : setTimeout(function () {
      wakeUps.set(id, undefined);
      post(id);
    }, ms));
  }
  function dropWakeUp(id) {
    clearTimeout(wakeUps.get(id));
    wakeUps.delete(id);
  }
  function wakeAll() {
    wakeUps.forEach(function (handle, id) {
      clearTimeout(handle);
      wakeUps.set(id, undefined);
      post(id);
    });
  }

  // The screen kept awake while a window in front of an audience is open; taken again when the page
  // shows again, since the browser lets go of it whenever the page is hidden.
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

  // A frozen page's timers are all late when it resumes, whether or not it is shown yet (Chromium
  // resumes a page before it shows it); a hidden page's are late when it is shown again.
  function pageBack() {
    wakeAll();
    requestLock();
  }
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible')
        pageBack();
    });
    document.addEventListener('resume', pageBack);
  }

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
  // its size, as the Win32 run time fits its captions; it never runs over the control below. Measured
  // once the window is shown, when the page has laid it out.
  function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  function fitCaptions(client) {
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
      while (spills() && size - 0.5 >= full * 2 / 3) {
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
        post(id);
      }
    });
    observer.observe(client);
    return observer;
  }

  // Full screen with the Fullscreen API on the screen the page is on; where the browser refuses, the
  // panel fills the page. Leaving full screen by Esc or the browser's own control is reported.
  function maximise(panel, id) {
    panel.classList.add('maximised');
    var done = function () {};
    if (panel.requestFullscreen && document.fullscreenEnabled) {
      panel.requestFullscreen({navigationUI: 'hide'}).then(done, function () {
        panel.classList.add('filling');
      });
    } else {
      panel.classList.add('filling');
    }
    // Filling the page, the panel goes back to its size on Esc, as full screen would.
    panel._onEscape = function (event) {
      if (event.key === 'Escape' && panel.classList.contains('filling')) {
        restore(panel);
        post(id);
      }
    };
    document.addEventListener('keydown', panel._onEscape);
    panel._onLeave = function () {
      if (document.fullscreenElement !== panel && !panel.classList.contains('filling')) {
        document.removeEventListener('fullscreenchange', panel._onLeave);
        panel.classList.remove('maximised');
        post(id);
      }
    };
    document.addEventListener('fullscreenchange', panel._onLeave);
  }
  function restore(panel) {
    if (panel._onLeave)
      document.removeEventListener('fullscreenchange', panel._onLeave);
    if (panel._onEscape)
      document.removeEventListener('keydown', panel._onEscape);
    panel.classList.remove('maximised', 'filling');
    if (document.fullscreenElement === panel)
      document.exitFullscreen().catch(function () {});
  }

  // Over the maximised line the pointer hides after 3 s without movement, and shows again when moved.
  function hideIdlePointer(panel) {
    var timer = 0;
    function moved() {
      panel.classList.remove('pointer-idle');
      clearTimeout(timer);
      timer = setTimeout(function () {
        if (panel.classList.contains('maximised'))
          panel.classList.add('pointer-idle');
      }, 3000);
    }
    panel.addEventListener('pointermove', moved);
    panel.addEventListener('fullscreenchange', moved);
    moved();
  }

  // Every change of a box's text, however it came (typing, an input method, a paste, a drop, undo, or
  // a tool that sets the value and reports only the change).
  function reportEdits(box, id) {
    var edited = function () { Module['_countdownBoxEdited'](id); };
    box.addEventListener('input', edited);
    box.addEventListener('change', edited);
  }

  // A number box takes what the program's number grammar takes, as it is typed: a refused edit is
  // cancelled before it lands, or undone when it landed without asking (dropped text, autofill). An
  // input method's composition runs undisturbed and is judged once it is committed.
  function accepts(text) {
    var buffer = Module['_countdownNumberBuffer'](text.length);
    var units = Module['HEAPU16'];
    for (var i = 0; i < text.length; ++i)
      units[(buffer >> 1) + i] = text.charCodeAt(i);
    return Module['_countdownIsNumberText'](buffer, text.length) !== 0;
  }
  function filterNumbers(box) {
    var accepted = box.value;
    var composing = false;
    function proposed(data) {
      var start = box.selectionStart, end = box.selectionEnd;
      return box.value.slice(0, start) + data + box.value.slice(end);
    }
    function judge() {
      if (accepts(box.value)) {
        accepted = box.value;
      } else {
        var caret = Math.max(0, box.selectionStart - (box.value.length - accepted.length));
        box.value = accepted;
        box.setSelectionRange(caret, caret);
      }
    }
    box.addEventListener('compositionstart', function () { composing = true; });
    box.addEventListener('compositionend', function () { composing = false; judge(); });
    box.addEventListener('beforeinput', function (event) {
      if (composing || event.isComposing || event.inputType !== 'insertText' || event.data === null)
        return;
      if (!accepts(proposed(event.data)))
        event.preventDefault();
    });
    box.addEventListener('input', function (event) {
      if (!composing && !event.isComposing)
        judge();
    });
    box._accepted = function () { accepted = box.value; };
  }

  // Which faces the font dialog offers: the machine's own where the browser lists them and the user
  // allows it, else the CJK and generic faces that the page can draw.
  var knownFaces = ['黑体', 'SimHei', 'Microsoft YaHei', '微软雅黑', 'PingFang SC', 'Hiragino Sans GB',
                    'Heiti SC', 'Noto Sans CJK SC', 'Source Han Sans SC', 'WenQuanYi Zen Hei',
                    'WenQuanYi Micro Hei', 'Droid Sans Fallback', '宋体', 'SimSun', 'Noto Serif CJK SC',
                    'Songti SC', '楷体', 'KaiTi', 'STKaiti', '仿宋', 'FangSong', 'Arial', 'Helvetica',
                    'DejaVu Sans', 'Liberation Sans', 'Times New Roman', 'Liberation Serif'];
  var genericFaces = ['sans-serif', 'serif', 'monospace', 'system-ui', 'cursive', 'fantasy'];
  var measure = null;
  function drawable(face) {
    if (!document.fonts.check('16px "' + face + '"', '倒计时'))
      return false;
    // check() also says yes to a face that does not exist; a face that is drawn changes the width of
    // a line against at least one of the generic faces.
    if (!measure)
      measure = document.createElement('canvas').getContext('2d');
    var sample = '倒计时 0123456789 mmmwwwiii';
    return ['monospace', 'serif', 'sans-serif'].some(function (generic) {
      measure.font = '40px ' + generic;
      var plain = measure.measureText(sample).width;
      measure.font = '40px "' + face + '", ' + generic;
      return measure.measureText(sample).width !== plain;
    });
  }
  var faces = null;
  function listFaces() {
    if (faces)
      return Promise.resolve(faces);
    var confirmed = function () {
      return knownFaces.filter(drawable).concat(genericFaces);
    };
    if (!window.queryLocalFonts)
      return Promise.resolve(faces = confirmed());
    return window.queryLocalFonts().then(function (fonts) {
      var names = Array.from(new Set(fonts.map(function (f) { return f.family; })));
      return faces = names.length ? names.concat(genericFaces) : confirmed();
    }, function () {
      return faces = confirmed();
    });
  }

  // The font dialog: face, size (the listed sizes up to 480, any size up to 2000 typed), the four
  // styles and the colour. Esc cancels and Enter confirms; its close is posted as the event `id`, with
  // 1 when confirmed, and the choice is left in `choice`.
  function hex(colour) {
    return '#' + ('00000' + (colour & 0xffffff).toString(16)).slice(-6);
  }
  function showFontDialog(id, choice) {
    var dialog = document.createElement('dialog');
    dialog.className = 'font-dialog';
    dialog.setAttribute('aria-label', '字体');
    var form = document.createElement('form');
    form.method = 'dialog';
    dialog.appendChild(form);
    function row(caption, control) {
      var label = document.createElement('label');
      var text = document.createElement('span');
      text.textContent = caption;
      label.appendChild(text);
      label.appendChild(control);
      form.appendChild(label);
      return control;
    }
    var face = row('字体：', document.createElement('select'));
    face.setAttribute('aria-label', '字体');
    var offered = [choice.face];
    function fillFaces(list) {
      list.forEach(function (name) {
        if (offered.indexOf(name) < 0)
          offered.push(name);
      });
      var current = face.value || choice.face;
      face.textContent = '';
      offered.forEach(function (name) {
        var option = document.createElement('option');
        option.value = option.textContent = name;
        face.appendChild(option);
      });
      face.value = current;
    }
    fillFaces([]);
    listFaces().then(fillFaces);
    var size = row('大小：', document.createElement('input'));
    size.type = 'number';
    size.min = 1;
    size.max = 2000;
    size.required = true;
    size.value = choice.size;
    size.setAttribute('aria-label', '大小');
    var sizes = document.createElement('datalist');
    sizes.id = 'font-sizes-' + id;
    Module['page'].sizes.forEach(function (s) {
      var option = document.createElement('option');
      option.value = s;
      sizes.appendChild(option);
    });
    form.appendChild(sizes);
    size.setAttribute('list', sizes.id);
    var styles = document.createElement('fieldset');
    var legend = document.createElement('legend');
    legend.textContent = '效果';
    styles.appendChild(legend);
    form.appendChild(styles);
    function style(caption, on) {
      var label = document.createElement('label');
      var box = document.createElement('input');
      box.type = 'checkbox';
      box.checked = !!on;
      label.appendChild(box);
      label.appendChild(document.createTextNode(caption));
      styles.appendChild(label);
      return box;
    }
    var bold = style('粗体', choice.bold);
    var italic = style('斜体', choice.italic);
    var underline = style('下划线', choice.underline);
    var strikeOut = style('删除线', choice.strikeOut);
    var colour = row('颜色：', document.createElement('input'));
    colour.type = 'color';
    colour.value = hex(choice.colour);
    colour.setAttribute('aria-label', '颜色');
    var buttons = document.createElement('div');
    buttons.className = 'buttons';
    var ok = document.createElement('button');
    ok.value = 'ok';
    ok.textContent = '确定';
    var cancel = document.createElement('button');
    cancel.value = 'cancel';
    cancel.type = 'button';
    cancel.textContent = '取消';
    cancel.addEventListener('click', function () { dialog.close('cancel'); });
    buttons.appendChild(ok);
    buttons.appendChild(cancel);
    form.appendChild(buttons);
    // Enter confirms from anywhere but another button, also from the face list. Esc cancels at once,
    // the dialog's own doing: a suggestion list open under the size box would otherwise take the first.
    dialog.addEventListener('keydown', function (event) {
      if (event.key === 'Escape' && !event.isComposing) {
        event.preventDefault();
        dialog.close('cancel');
      } else if (event.key === 'Enter' && !event.isComposing && event.target.tagName !== 'BUTTON') {
        event.preventDefault();
        if (form.reportValidity())
          dialog.close('ok');
      }
    });
    dialog.addEventListener('close', function () {
      var confirmed = dialog.returnValue === 'ok';
      if (confirmed) {
        choice.face = face.value;
        choice.size = Math.min(2000, Math.max(1, Math.round(Number(size.value)) || choice.size));
        choice.bold = bold.checked ? 1 : 0;
        choice.italic = italic.checked ? 1 : 0;
        choice.underline = underline.checked ? 1 : 0;
        choice.strikeOut = strikeOut.checked ? 1 : 0;
        choice.colour = parseInt(colour.value.slice(1), 16);
      }
      dialog.remove();
      post(id, confirmed ? 1 : 0);
    });
    document.body.appendChild(dialog);
    dialog.returnValue = '';
    // The keyboard starts on the face list. The dialog opens from a press on the line, and once that
    // press is handled the browser moves the focus to where it landed, outside the dialog; so the face
    // list takes it again after the press, unless the user has moved it within the dialog meanwhile.
    dialog.showModal();
    face.focus();
    setTimeout(function () {
      if (dialog.open && !dialog.contains(document.activeElement))
        face.focus();
    }, 0);
    return dialog;
  }

  // An element's event posted with the pointer's place in it and the keys held: Shift 1, Ctrl 2, Alt 4.
  function listen(element, type, id) {
    element.addEventListener(type, function (event) {
      post(id, event.offsetX, event.offsetY,
           (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0));
    });
  }

  return {
    post: post,
    listen: listen,
    showFontDialog: showFontDialog,
    next: next,
    take: function () { return queue.shift(); },
    wakeAfter: wakeAfter,
    dropWakeUp: dropWakeUp,
    wakeAll: wakeAll,
    keepAwake: keepAwake,
    raise: raise,
    makeMovable: makeMovable,
    placeBeside: placeBeside,
    fitCaptions: fitCaptions,
    watchSize: watchSize,
    maximise: maximise,
    restore: restore,
    hideIdlePointer: hideIdlePointer,
    filterNumbers: filterNumbers,
    reportEdits: reportEdits,
    windowShown: windowShown,
    listFaces: listFaces,
    sizes: [6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, 80, 96, 120, 144, 180, 240,
            300, 360, 480],
  };
})();
