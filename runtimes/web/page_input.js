// What the boxes take as they are typed into, and every change of their text reported to the program.
Module['pageInput'] = (function () {
  // Every change of a box's text, however it came (typing, an input method, a paste, a drop, undo, or
  // a tool that sets the value and reports only the change).
  function reportEdits(box, id) {
    var edited = function () { Module['_countdownBoxEdited'](id); };
    box.addEventListener('input', edited);
    box.addEventListener('change', edited);
  }

  // A number box takes what the program's number rule takes, from the first keystroke: the page's first
  // script (page_early.js) filters every box marked as a number box. Returns what the run time calls
  // once it has written the box's text itself, which the filter takes as it is.
  function filterNumbers(box) {
    box.setAttribute('data-number', '');
    return function () { countdownPage.takeWritten(box); };
  }

  return {reportEdits: reportEdits, filterNumbers: filterNumbers};
})();
