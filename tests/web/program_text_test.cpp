// The page's GB18030 decoding against the browser's own decoder: once the encoder's map is made, the
// line decodes by lookup every second, and every code must read as TextDecoder reads it, broken
// sequences included.

#include "program/seam/program_text.h"
#include "runtimes/web/program_text.h"

#include <emscripten/val.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using emscripten::val;

namespace {

std::u16string browserDecode(const std::string& bytes)
{
    static const val decoder = val::global("TextDecoder").new_(std::string("gb18030"));
    const val view(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return decoder.call<val>("decode", view).as<std::u16string>();
}

std::u16string pageDecode(const std::string& bytes)
{
    return PageString(bytes).as<std::u16string>();
}

class PageDecoding : public testing::Test {
protected:
    // The map is made at the first text with a character outside ASCII.
    void SetUp() override { ASSERT_FALSE(ProgramTextFromUtf8("距离").empty()); }
};

TEST_F(PageDecoding, EveryTwoByteCodeReadsAsTheBrowserReadsIt)
{
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            // Between letters, so that a code read with the wrong length shows.
            const std::string bytes{'a', static_cast<char>(lead), static_cast<char>(trail), 'b'};
            ASSERT_EQ(pageDecode(bytes), browserDecode(bytes)) << std::hex << lead << ' ' << trail;
        }
}

TEST_F(PageDecoding, EveryFourByteCodeOfTheBasicPlaneReadsAsTheBrowserReadsIt)
{
    for (int pointer = 0; pointer < 39420; ++pointer) {
        const std::string bytes{
            static_cast<char>(0x81 + pointer / 12600), static_cast<char>(0x30 + pointer / 1260 % 10),
            static_cast<char>(0x81 + pointer / 10 % 126), static_cast<char>(0x30 + pointer % 10)};
        ASSERT_EQ(pageDecode(bytes), browserDecode(bytes)) << pointer;
    }
}

TEST_F(PageDecoding, OtherPlanesAndBrokenSequencesReadAsTheBrowserReadsThem)
{
    const std::vector<std::string> cases = {
        "\x90\x30\x81\x30",                  // U+10000, the first code beyond the plane
        "\x95\x32\x82\x36",                  // U+20BB7
        "\xE3\x32\x9A\x35",                  // U+10FFFF, the last
        "\xE3\x32\x9A\x36",                  // one past the last
        "\x84\x31\xA5\x30",                  // between the plane's codes and the others'
        "\x80",                              // a lone byte the decoder reads as the euro sign
        "\xFF",                              // never a lead byte
        "\xD6",                              // a lead byte at the end
        "\xD6\x20\xD0",                      // a lead byte before a space
        "\x81\x30\x81",                      // a four-byte code cut short
        "\x81\x30\x20\x30",                  // a four-byte code broken in its third byte
        "\xD6\x7F",                          // a trail byte no code has
        "\xD6\xD0\xCE\xC4 \x31\x32\xB7\xD6", // a line as the program composes it
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(pageDecode(bytes), browserDecode(bytes)) << testing::PrintToString(bytes);
}

} // namespace
