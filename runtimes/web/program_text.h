#pragma once
// The program's bytes and the page's strings: what the controls show and what the user types cross
// here, through the browser's GB18030 decoder and the encoder built from it (program_text.js).

#include <emscripten/val.h>
#include <string>
#include <string_view>

// A JavaScript string of the program's bytes; a broken sequence shows as U+FFFD.
emscripten::val PageString(std::string_view bytes);
// Shows the program's bytes as an element's whole text.
void SetElementText(emscripten::val& element, std::string_view bytes);
// The program's bytes of a JavaScript string.
std::string ProgramBytes(const emscripten::val& string);
// The code points of a JavaScript string; a lone surrogate stands as itself.
std::u32string CodePointsOf(const emscripten::val& string);
// A JavaScript string of UTF-8 source text (the layout tables' captions).
emscripten::val PageStringFromSource(std::string_view utf8);
