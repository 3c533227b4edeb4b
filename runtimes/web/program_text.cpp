#include "runtimes/web/program_text.h"

#include "program/seam/number_text.h"
#include "program/seam/program_text.h"

#include <emscripten.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

val bytesView(std::string_view bytes)
{
    return val(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

std::string bytesOfArray(const val& array)
{
    const auto length = array["length"].as<std::size_t>();
    std::string bytes(length, '\0');
    // Copied straight into the string's own storage: no element-by-element crossing.
    val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

val codec()
{
    static const val programText = val::module_property("programText");
    return programText;
}

} // namespace

std::u32string CodePointsOf(const val& string)
{
    // A JavaScript string is UTF-16; std::u16string crosses as it is.
    return CodePointsOfUtf16(std::u16string_view(string.as<std::u16string>()));
}

val PageString(std::string_view bytes)
{
    return codec().call<val>("decode", bytesView(bytes));
}

// Straight to the page's side with the element's handle and the bytes' place: the line changes every
// second, and this is all the crossing it costs.
EM_JS(void, setElementText, (emscripten::EM_VAL element, const char* bytes, std::size_t length),
      { Module['programText'].setText(Emval.toValue(element), HEAPU8.subarray(bytes, bytes + length)); });

void SetElementText(val& element, std::string_view bytes)
{
    setElementText(element.as_handle(), bytes.data(), bytes.size());
}

std::string ProgramBytes(const val& string)
{
    return bytesOfArray(codec().call<val>("encode", string));
}

val PageStringFromSource(std::string_view utf8)
{
    return val(std::string(utf8));
}

std::u32string DecodeProgramText(std::string_view bytes)
{
    return CodePointsOf(PageString(bytes));
}

std::string ProgramTextFromUtf8(std::string_view utf8)
{
    return ProgramBytes(PageStringFromSource(utf8));
}

std::string Utf8FromProgramText(std::string_view bytes)
{
    return PageString(bytes).as<std::string>();
}
