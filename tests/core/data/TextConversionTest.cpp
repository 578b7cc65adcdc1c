#include "core/data/TextConversion.h"

#include <gtest/gtest.h>

namespace kavo::test {
namespace {

TEST(TextConversion, ReadsUtf8UpToWhatItCannotTake) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"Aé€龙", u"Aé€龙"}, {"A😀B", u"A"}, {"A\x80Z", u"A"}, {"A\xE2\x82", u"A"}, {"\xC3\x29", u"é"}, {"", u""},
    };
    for (const auto& [utf8, units] : cases) EXPECT_TRUE(CHARtoTCHAR(utf8) == units) << utf8;
}

TEST(TextConversion, WritesUtf8) {
    EXPECT_EQ(TCHARtoCHAR(u"Aé€"), "A\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(TCHARtoCHAR(u"😀"), "\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(WStrToUTF8(std::wstring{L'A', 0x1F600, 0x110000, -1}), "A\xF0\x9F\x98\x80?\?");
}

}  // namespace
}  // namespace kavo::test
