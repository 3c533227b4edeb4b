// The font dialog's faces: what only script can learn, the machine's faces (queryLocalFonts) or, where
// the browser does not list them, which faces the page can draw. The dialog itself is built by the run
// time (font_dialog.cpp).
Module['pageFonts'] = (function () {
  // Which faces the font dialog offers: the machine's own where the browser lists them and the user
  // allows it, else those the page can draw of the run time's stand-ins for 黑体, the faces below and
  // the generic ones.
  var otherFaces = ['Noto Serif CJK SC', 'Songti SC', '楷体', 'KaiTi', 'STKaiti', '仿宋', 'FangSong', 'Arial',
                    'Helvetica', 'DejaVu Sans', 'Liberation Sans', 'Times New Roman', 'Liberation Serif'];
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
  function facesListed(standIns) {
    if (faces)
      return Promise.resolve(faces);
    var confirmed = function () {
      return standIns.concat(otherFaces).filter(drawable).concat(genericFaces);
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

  // Posts `id` once the faces are listed; `listed` then has them.
  function listFaces(id, standIns) {
    facesListed(standIns).then(function () { Module['pageEvents'].post(id); });
  }

  return {listFaces: listFaces, listed: function () { return faces; }};
})();
