// The program's GB18030 texts as the browser reads and writes them. Decoding is the browser's own
// TextDecoder; encoding uses a map that is built once, on first need, from that same decoder, so that
// both directions agree with each other and with the browser: every two-byte code and every four-byte
// code of the Basic Multilingual Plane is decoded once and its character noted. Characters beyond that
// plane take the four-byte codes that GB18030 assigns them in order from 0x90308130.
// The same pass keeps each code's character, so that once the map is made, a well-formed text (the
// line, every second) decodes by lookup; anything else still goes through the browser's decoder.
Module['programText'] = (function () {
  // Made on first use: the start shows only the tables' captions, which need no converter.
  var made = null;
  function decoder() {
    return made || (made = new TextDecoder('gb18030'));
  }
  var twoByte = 0x20000;  // flags in the map's entries: which form the low bits hold
  var fourByte = 0x40000;
  var encoding = null;    // per BMP code point: 0 (not yet met), or a flag with the code's value
  var twoByteChars = null;  // per two-byte code, by (lead - 0x81) * 190 + trail offset: 0 or its unit
  var fourByteChars = null; // per four-byte code of the Basic Multilingual Plane: 0 or its unit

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

  function note(map, chars, codes, width, valueOf) {
    var decoded = decodeEach(codes, width);
    for (var i = 0; i < codes.length; ++i) {
      var c = decoded[i];
      if (c.length !== 1 || c === '\ufffd')
        continue;
      var point = c.charCodeAt(0);
      if (point < 0x80)
        continue;
      chars[i] = point;
      if (!map[point])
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
    twoByteChars = new Uint16Array(pairs.length);
    note(map, twoByteChars, pairs, 2, function (i) { return twoByte | pairs[i][0] << 8 | pairs[i][1]; });
    // The four-byte codes up to 0x8431A439 cover the rest of the plane.
    var quads = [];
    for (var pointer = 0; pointer < 39420; ++pointer)
      quads.push(fourBytesOf(pointer));
    fourByteChars = new Uint16Array(quads.length);
    note(map, fourByteChars, quads, 4, function (i) { return fourByte | i; });
    return map;
  }

  // The text by lookup, or null where a byte sequence is not a code the map holds: then the browser's
  // decoder, which knows how GB18030 treats a broken sequence, has the last word.
  function decodeByMap(bytes) {
    var units = [];
    for (var i = 0; i < bytes.length;) {
      var b = bytes[i];
      if (b < 0x80) {
        units.push(b);
        ++i;
        continue;
      }
      if (b === 0x80 || b === 0xff || i + 1 >= bytes.length)
        return null;
      var second = bytes[i + 1];
      if (second >= 0x30 && second <= 0x39) {
        if (i + 3 >= bytes.length)
          return null;
        var third = bytes[i + 2], fourth = bytes[i + 3];
        if (third < 0x81 || third > 0xfe || fourth < 0x30 || fourth > 0x39)
          return null;
        var pointer = (b - 0x81) * 12600 + (second - 0x30) * 1260 + (third - 0x81) * 10 + fourth - 0x30;
        if (pointer < fourByteChars.length && fourByteChars[pointer]) {
          units.push(fourByteChars[pointer]);
        } else if (pointer >= 189000 && pointer < 189000 + 0x100000) {
          var point = pointer - 189000;
          units.push(0xd800 + (point >> 10), 0xdc00 + (point & 0x3ff));
        } else {
          return null;
        }
        i += 4;
        continue;
      }
      if (second < 0x40 || second === 0x7f || second === 0xff)
        return null;
      var unit = twoByteChars[(b - 0x81) * 190 + second - (second < 0x7f ? 0x40 : 0x41)];
      if (!unit)
        return null;
      units.push(unit);
      i += 2;
    }
    return String.fromCharCode.apply(null, units);
  }

  function decode(bytes) {
    var text = encoding && bytes.length < 4096 ? decodeByMap(bytes) : null;
    return text !== null ? text : decoder().decode(bytes);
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
    decode: decode,
    encode: encode,
    // An element's whole text: its one text node takes the new text, which costs the page far less
    // than a new node each time.
    setText: function (element, bytes) {
      var text = decode(bytes);
      var node = element.firstChild;
      if (node && node.nodeType === 3 && !node.nextSibling)
        node.data = text;
      else
        element.textContent = text;
    },
    // Builds the map ahead of the first text that needs it, when the page has time to spare.
    prepare: function () { if (!encoding) encoding = buildEncoding(); },
  };
})();
