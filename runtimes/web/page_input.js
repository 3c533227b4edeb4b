// What the boxes take as they are typed into, and every change of their text reported to the program.
Module['pageInput'] = (function () {
  // Every change of a box's text, however it came (typing, an input method, a paste, a drop, undo, or
  // a tool that sets the value and reports only the change).
  function reportEdits(box, id) {
    var edited = function () { Module['_countdownBoxEdited'](id); };
    box.addEventListener('input', edited);
    box.addEventListener('change', edited);
  }

  // A number box takes what the program's number grammar takes, as it is typed: a refused edit is
  // cancelled before it lands, or undone when it landed without asking (dropped text, autofill). An
  // input method's composition runs undisturbed and is judged once it is committed. Returns what the
  // run time calls once it has written the box's text itself.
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
    // What the program writes into the box is taken as it is.
    return function () { accepted = box.value; };
  }

  return {reportEdits: reportEdits, filterNumbers: filterNumbers};
})();
