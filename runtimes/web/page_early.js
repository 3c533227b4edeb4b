// The page's first script, which runs before the program's and keeps working for it. The page carries
// its start-up window in its markup, so the window is seen and typed into while the program's script is
// still read and compiled; nothing the user does in that time is lost. This script gives the window's
// first control the focus and fits its captions as the first frame is made, filters the number boxes
// from the first keystroke, keeps a press of a button until the program listens to it, and starts the
// program's script once the first frame is painted.
var countdownPage = (function () {
  // What a number box takes, as typed so far: white space (ASCII's, U+00A0 and the ideographic space
  // U+3000), one optional sign (+, -, ＋ or －), digits (0 to 9 or ０ to ９), white space, and nothing
  // else: the program's rule for number text, which the page's tests hold this to.
  var space = '[\\t\\n\\v\\f\\r \\u00a0\\u3000]*';
  var numberText = new RegExp('^' + space + '[+\\-\\uff0b\\uff0d]?[0-9\\uff10-\\uff19]*' + space + '$');
  function isNumberText(text) {
    return numberText.test(text);
  }

  if (typeof document === 'undefined')
    return {isNumberText: isNumberText};

  // A number box (marked data-number) takes what the rule takes, as it is typed: a refused edit is
  // cancelled before it lands, or undone when it landed without asking (dropped text, autofill). An
  // input method's composition runs undisturbed and is judged once it is committed. Listened to on the
  // document, so that it holds for the boxes in the page's markup and for those the program makes, and
  // on any other document the boxes are moved into.
  var accepted = new WeakMap();
  var composing = new WeakSet();
  function numberBox(event) {
    var box = event.target;
    if (!box || !box.matches || !box.matches('input[data-number]'))
      return null;
    if (!accepted.has(box))
      accepted.set(box, event.type === 'input' ? '' : box.value);
    return box;
  }
  function judge(box) {
    if (isNumberText(box.value)) {
      accepted.set(box, box.value);
    } else {
      var kept = accepted.get(box);
      var caret = Math.max(0, box.selectionStart - (box.value.length - kept.length));
      box.value = kept;
      box.setSelectionRange(caret, caret);
    }
  }
  function filterNumbersIn(doc) {
    doc.addEventListener('focusin', numberBox, true);
    doc.addEventListener('compositionstart', function (event) {
      var box = numberBox(event);
      if (box)
        composing.add(box);
    }, true);
    doc.addEventListener('compositionend', function (event) {
      var box = numberBox(event);
      if (box) {
        composing.delete(box);
        judge(box);
      }
    }, true);
    doc.addEventListener('beforeinput', function (event) {
      var box = numberBox(event);
      if (!box || composing.has(box) || event.isComposing || event.inputType !== 'insertText' || event.data === null)
        return;
      var proposed = box.value.slice(0, box.selectionStart) + event.data + box.value.slice(box.selectionEnd);
      if (!isNumberText(proposed))
        event.preventDefault();
    }, true);
    doc.addEventListener('input', function (event) {
      var box = numberBox(event);
      if (box && !composing.has(box) && !event.isComposing)
        judge(box);
    }, true);
  }
  filterNumbersIn(document);
  // What the program writes into a box is taken as it is.
  function takeWritten(box) {
    accepted.set(box, box.value);
  }

  // A press of a control before the program listens to it, kept once for the program to take.
  var pressed = new WeakSet();
  var listened = new WeakSet();
  document.addEventListener('click', function (event) {
    var control = event.target.closest && event.target.closest('[data-control]');
    if (control && !listened.has(control))
      pressed.add(control);
  }, true);
  function takePress(control) {
    listened.add(control);
    var was = pressed.has(control);
    pressed.delete(control);
    return was;
  }

  // A check box's caption that wraps beyond its control's rectangle, or into the rectangle of another
  // control where the two overlap, is drawn in the same face a little smaller, down to the part of its
  // size that the window's builder wrote on the client area (the run time's rule for every run time);
  // it never runs over the control below. Measured once the window is shown, when the page has laid it
  // out. A caption's size changes nothing of the other controls' rectangles, so every caption that
  // still spills steps down together, and each step costs the page one layout, not one a caption.
  function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  function fitCaptions(client) {
    var smallest = client.dataset.smallestCaption.split('/');
    var part = Number(smallest[0]) / Number(smallest[1]);
    var controls = Array.prototype.slice.call(client.children);
    var captions = Array.prototype.map.call(client.querySelectorAll('.check'), function (control) {
      var caption = control.lastElementChild;
      caption.style.fontSize = '';
      return {control: control, caption: caption};
    });
    var rectangles = controls.map(function (control) {
      return control.offsetHeight ? control.getBoundingClientRect() : null;
    });
    captions.forEach(function (fitting) {
      fitting.others = rectangles.filter(function (rectangle, i) {
        return rectangle && controls[i] !== fitting.control;
      });
      fitting.full = fitting.size = parseFloat(getComputedStyle(fitting.control).fontSize);
    });
    function spills(fitting) {
      var caption = fitting.caption;
      if (caption.offsetHeight > fitting.control.clientHeight || caption.scrollWidth > caption.clientWidth + 1)
        return true;
      var box = caption.getBoundingClientRect();
      return fitting.others.some(function (other) { return overlaps(box, other); });
    }
    function shrinking(fitting) {
      return fitting.size - 0.5 >= fitting.full * part && spills(fitting);
    }
    for (var left = captions.filter(shrinking); left.length; left = left.filter(shrinking)) {
      left.forEach(function (fitting) {
        fitting.size -= 0.5;
        fitting.caption.style.fontSize = fitting.size + 'px';
      });
    }
  }
  // The page's own window is fitted as its first frame is made, after the page has laid it out for that
  // frame, so that its first control has the focus and takes keys before then.
  var clients = document.querySelectorAll('.panel .client');
  requestAnimationFrame(function () { clients.forEach(fitCaptions); });

  // The window in the markup takes the keyboard at once: its first control, which the program focuses
  // when it builds the window, has the focus unless the user has put it elsewhere.
  var first = document.querySelector('[autofocus]');
  if (first) {
    if (!document.activeElement || document.activeElement === document.body)
      first.focus();
    performance.mark('page-ready');
  }

  // The program's script and its WebAssembly wait in the page as text (type text/plain), compressed
  // (deflate, in base64), and run once the first frame is painted: the fewer bytes the page holds, the
  // sooner the browser has read the whole document, and WebKit paints a document with as little text as
  // this window only once it has. The browser's own base64 decoder and DecompressionStream unpack them
  // after that frame too: WebKit paints only once the tasks that follow the document's end have run, and
  // the unpacking's would hold its first frame back. The WebAssembly is handed to the program's script,
  // which compiles it as it runs. A hidden page paints no frames, so there it runs at once.
  function unpacked(held) {
    var bytes;
    if (Uint8Array.fromBase64) {
      bytes = Uint8Array.fromBase64(held.text);
    } else {
      var text = atob(held.text);
      bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    }
    var inflating = new DecompressionStream('deflate-raw');
    var writer = inflating.writable.getWriter();
    writer.write(bytes);
    writer.close();
    return new Response(inflating.readable);
  }
  // Started once: the held parts leave the page as they are taken.
  function startProgram() {
    var held = document.getElementById('countdown-program');
    var heldWasm = document.getElementById('countdown-webassembly');
    if (!held || !heldWasm)
      return;
    held.remove();
    heldWasm.remove();
    Promise.all([unpacked(held).text(), unpacked(heldWasm).arrayBuffer()]).then(function (parts) {
      window.Module = window.Module || {};
      Module.wasmBinary = parts[1];
      var script = document.createElement('script');
      script.text = parts[0];
      document.body.appendChild(script);
    });
  }
  function afterFirstFrame() {
    if (document.hidden)
      setTimeout(startProgram, 0);
    else
      requestAnimationFrame(function () { setTimeout(startProgram, 0); });
  }
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', afterFirstFrame);
  else
    afterFirstFrame();

  return {isNumberText: isNumberText, takeWritten: takeWritten, takePress: takePress, fitCaptions: fitCaptions,
          startProgram: startProgram, filterNumbersIn: filterNumbersIn};
})();
