// The program's GB18030 texts as the browser reads and writes them. Decoding is the browser's own
// TextDecoder; encoding uses a map that is built once, on first need, from that same decoder, so that
// both directions agree with each other and with the browser: every two-byte code and every four-byte
// code of the Basic Multilingual Plane is decoded once and its character noted. Characters beyond that
// plane take the four-byte codes that GB18030 assigns them in order from 0x90308130.
Module['programText'] = (function () {
  // Made on first use: the start shows only the tables' captions, which need no converter.
  var made = null;
  function decoder() {
    return made || (made = new TextDecoder('gb18030'));
  }
  var twoByte = 0x20000;  // flags in the map's entries: which form the low bits hold
  var fourByte = 0x40000;
  var encoding = null;    // per BMP code point: 0 (not yet met), or a flag with the code's value

  function fourBytesOf(pointer) {
    return [0x81 + Math.floor(pointer / 12600), 0x30 + Math.floor(pointer / 1260) % 10,
            0x81 + Math.floor(pointer / 10) % 126, 0x30 + pointer % 10];
  }

  // Each code followed by a line feed, which no code contains, so the decoded lines stand one for one
  // beside the codes, also where a code is not valid.
  function decodeEach(codes, width) {
    var bytes = new Uint8Array(codes.length * (width + 1));
    for (var i = 0; i < codes.length; ++i) {
      bytes.set(codes[i], i * (width + 1));
      bytes[i * (width + 1) + width] = 0x0a;
    }
    return decoder().decode(bytes).split('\n');
  }

  function note(map, codes, width, valueOf) {
    var chars = decodeEach(codes, width);
    for (var i = 0; i < codes.length; ++i) {
      var c = chars[i];
      if (c.length !== 1 || c === '\ufffd')
        continue;
      var point = c.charCodeAt(0);
      if (point >= 0x80 && !map[point])
        map[point] = valueOf(i);
    }
  }

  function buildEncoding() {
    var map = new Uint32Array(0x10000);
    var pairs = [];
    for (var lead = 0x81; lead <= 0xfe; ++lead)
      for (var trail = 0x40; trail <= 0xfe; ++trail)
        if (trail !== 0x7f)
          pairs.push([lead, trail]);
    note(map, pairs, 2, function (i) { return twoByte | pairs[i][0] << 8 | pairs[i][1]; });
    // The four-byte codes up to 0x8431A439 cover the rest of the plane.
    var quads = [];
    for (var pointer = 0; pointer < 39420; ++pointer)
      quads.push(fourBytesOf(pointer));
    note(map, quads, 4, function (i) { return fourByte | i; });
    return map;
  }

  function encode(text) {
    if (!encoding && /[^\x00-\x7f]/.test(text))
      encoding = buildEncoding();
    var out = [];
    for (var i = 0; i < text.length; ++i) {
      var point = text.codePointAt(i);
      if (point > 0xffff)
        ++i;
      if (point === 0) // a NUL would end the program's text early; it is dropped rather than the rest
        continue;
      if (point < 0x80) {
        out.push(point);
      } else if (point > 0xffff) {
        Array.prototype.push.apply(out, fourBytesOf(189000 + point - 0x10000));
      } else {
        var entry = encoding[point];
        if (entry & twoByte)
          out.push(entry >> 8 & 0xff, entry & 0xff);
        else if (entry & fourByte)
          Array.prototype.push.apply(out, fourBytesOf(entry & 0xffff));
        else // a lone surrogate has no code
          out.push(0x3f);
      }
    }
    return new Uint8Array(out);
  }

  return {
    decode: function (bytes) { return decoder().decode(bytes); },
    encode: encode,
    // Builds the map ahead of the first text that needs it, when the page has time to spare.
    prepare: function () { if (!encoding) encoding = buildEncoding(); },
  };
})();
