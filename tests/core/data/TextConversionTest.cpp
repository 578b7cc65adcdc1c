/*
 * Converts between UTF-8 and wider text and counts or cuts UTF-8 by characters. Reading stops at
 * the first thing it cannot take, whereas counting and cutting go on through broken bytes.
 */
#include "core/data/TextConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace kavo::test {
namespace {

TEST(TextConversion, ReadsUtf8UpToWhatItCannotTake) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"Aé€龙", u"Aé€龙"}, {"A😀B", u"A"}, {"A\x80Z", u"A"}, {"A\xE2\x82", u"A"}, {"\xC3\x29", u"é"}, {"", u""},
    };
    for (const auto& [utf8, units] : cases) EXPECT_TRUE(CHARtoTCHAR(utf8) == units) << utf8;
}

// A byte that is no part of a valid character counts as a character, so a count bounds the bytes.
TEST(TextConversion, CountsAndCutsAnyBytesByCharacters) {
    EXPECT_EQ(utf8Length("aé国😀"), 4u);
    EXPECT_EQ(utf8Length(std::string(100'000, '\x80')), 100'000u);
    EXPECT_EQ(utf8Length("\xc0\x80\xe4\xb8"), 4u);
    // A whole character that does not fit is left out, so the four-byte one cut at 3 gives
    // nothing. Its first three bytes alone are three broken characters, and all of them fit.
    const std::tuple<std::string_view, std::size_t, std::string_view> cuts[] = {
        {"aé国", 5, "aé"},
        {"aé国", 6, "aé国"},
        {"aé国", 0, ""},
        {"a\x80\x80\x80", 2, "a\x80"},
        {"国\xe4\xb8", 4, "国\xe4"},
        {"\xf0\x9f\x98\x80", 3, ""},
        {"\xf0\x9f\x98", 3, "\xf0\x9f\x98"},
    };
    for (const auto& [text, bytes, prefix] : cuts) EXPECT_EQ(utf8Prefix(text, bytes), prefix) << text << bytes;
}

TEST(TextConversion, WritesUtf8) {
    EXPECT_EQ(TCHARtoCHAR(u"Aé€"), "A\xC3\xA9\xE2\x82\xAC");
    // Each surrogate half is written as its own three bytes.
    EXPECT_EQ(TCHARtoCHAR(u"😀"), "\xED\xA0\xBD\xED\xB8\x80");
    // Values beyond Unicode become question marks.
    EXPECT_EQ(WStrToUTF8(std::wstring{L'A', 0x1F600, 0x110000, -1}), "A\xF0\x9F\x98\x80?\?");
}

}  // namespace
}  // namespace kavo::test
