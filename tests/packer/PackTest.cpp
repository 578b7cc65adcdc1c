/*
 * Tests the packer from sources to assets: name patterns, incremental builds, error messages,
 * clashing definitions and sound output. Apart from the pattern test, which calls the expansion
 * directly, the tests write files into a temporary folder, build, and look at the assets, the
 * number of files made and the error text. State on disk carries over from one build to the next
 * within a test, so the order of its builds matters.
 */
#include "PackTest.h"

#include "packer/source/Json.h"
#include "packer/source/Pattern.h"

namespace kavo::test {
namespace {

using namespace packer;
using testing::ContainsRegex;
using testing::HasSubstr;

TEST(Pattern, VariesEachTextByItsGroup) {
    std::vector<std::string> results;
    for (const auto& [name, value] : expand("{a,b,c}_{09..10}", parseJson(R"(["x|y", "2:$1|$2 $3"])", "test"))) {
        results.push_back(name + ' ' + value.items()[0].text() + ' ' + value.items()[1].text());
    }
    // Choices follow the first group unless a prefix names another: "x|y" gives x, y and x again
    // for a, b and c, while "2:" picks by the second group, so 09 takes "$1" and 10 takes "$2 $3".
    // A $3 without a third group stays as written, and the range keeps its leading zero.
    EXPECT_THAT(results, testing::ElementsAre("a_09 x a", "a_10 x 10 $3", "b_09 y b", "b_10 y 10 $3", "c_09 x c",
                                              "c_10 x 10 $3"));
    // A name without groups leaves its value whole, bar and dollar sign included.
    EXPECT_EQ(expand("plain", parseJson(R"("x|$1")", "test")).at(0).value.text(), "x|$1");
}

TEST_F(PackTest, MakesOnlyWhatIsOutOfDateAndRemovesWhatIsStale) {
    source("pictures/a.json", R"({"{a,b,c}.png": "fill 4x4 red"})");
    build();
    EXPECT_EQ(build().made, 0u);

    const std::string red = asset("a.png");
    source("pictures/a.json",
           R"({"a.png": "fill 4x4 blue", "b.png": {"tone": "red", "style": "fill", "size": "4x4"}})");
    // Only a.png counts as changed. The recipe of b.png is now an object with its parts in another
    // order, yet it means the same as "fill 4x4 red".
    EXPECT_EQ(build().made, 1u);
    EXPECT_NE(asset("a.png"), red);
    EXPECT_EQ(asset("c.png"), "");

    disk::remove(m_folder / "out/assets/b.png");
    // A deleted output is made again although its source did not change.
    EXPECT_EQ(build().made, 1u);
    EXPECT_EQ(asset("b.png"), red);

    disk::write(m_folder / "code/sounds/Track.cpp", "changed");
    // The pack holds no sounds, so a change in the sound code makes nothing out of date.
    EXPECT_EQ(build().made, 0u);
    // The tables draw on the picture code too, and are written even without sources, as is the handbook.
    const std::size_t tables = disk::list(m_folder / "out/server/").size() + 1;
    disk::write(m_folder / "code/pictures/Canvas.cpp", "changed");
    // The 2 stands for a.png and b.png, whose painting code has changed.
    EXPECT_EQ(build().made, 2u + tables);
    EXPECT_EQ(m_errors, "");
}

TEST_F(PackTest, NamesTheFileAndLineOfABadSourceEveryTime) {
    const struct {
        const char *file, *text, *complaint;
    } cases[] = {
        {"pictures/syntax.json", "{ // fine\n\"a\" 1}", "syntax error"},
        {"pictures/style.json", "{\n\"b\": \"buton 9x9\"}", "no style \"buton\""},
        {"pictures/colon.json", "{\n\"c\": \"button 9x9 Sell\"}", "no tone \"Sell\""},
        {"pictures/setting.json", "{\"d\": [\"panel 9x9\",\n\"fill opaque=1\"]}", "opaque"},
        {"pictures/shape.json", "{\n\"e\": \"shape 9x9 shape=egg\"}", "no shape \"egg\""},
        {"pictures/size.json", "{\"f\": {\"style\": \"fill\", \"size\":\n9\n}}", "expected a size"},
        {"pictures/path.json", "{\n\"../g\": \"fill 9x9\"}", "leave the pack"},
        {"animations/rig.json", "{\n\"anims/j\": {\"rig\": \"blast\"}}", "no rig blast"},
        {"animations/motion.json", "{\n\"anims/k\": {\"rig\": \"glow\", \"play\": \"hop\"}}", "no motion hop"},
        {"animations/name.json", "{\n\"units/l\": {\"rig\": \"chest\"}}", "units/NAMEunit"},
        {"sounds/note.json", "{\n\"h.mp3\": \"bell 0.1: H4\"}", "no note"},
        {"maps/tiles.json", "{\n\"i.tmx\": {\"tile\": \"3x3\", \"picture\": \"fill 8x8\"}}", "do not divide"},
        {"layouts/syntax.xml", "<layout>\n<sprite at=1/></layout>", "XML_ERROR"},
        {"layouts/picture.xml", "<layout>\n<sprite pic='none.png'/></layout>", "no picture \"none.png\""},
        {"layouts/include.xml", "<layout>\n<include fragment='none'/></layout>", "no fragment"},
    };
    for (const auto& bad : cases) source(bad.file, bad.text);
    source("pictures/good.json", R"({"good.png": "fill 2x2"})");
    build();
    // A second build must complain again: m_errors holds only the last build's messages, so a
    // failure remembered as done would be lost here.
    build();
    for (const auto& bad : cases)
        EXPECT_THAT(m_errors, ContainsRegex(bad.file + std::string(":2: [^\n]*") + bad.complaint));
    // The bad sources don't keep a good one from being made.
    EXPECT_THAT(asset("good.png"), HasSubstr("PNG"));
}

TEST_F(PackTest, TwoDefinitionsMustAgree) {
    source("texts/a.json", R"({"sell": "Sell <%d> & \"go\"", "day{1,2}": "Day $1"})");
    source("texts/b.json", R"({"day2": "Day 2"})");
    source("pictures/a.json", R"({"a.png": "fill 4x4 red"})");
    source("pictures/b.json", R"({"a.png": "fill red 4x4"})");
    build();
    // Repeats are allowed when they agree: day2 from the pattern equals the plain day2, and the
    // two recipes for a.png differ only in word order.
    EXPECT_EQ(m_errors, "");
    EXPECT_THAT(asset("string.xml"), HasSubstr(R"(name="sell" text="Sell &lt;%d&gt; &amp; &quot;go&quot;")"));
    EXPECT_THAT(asset("string.xml"), HasSubstr(R"(name="day1" text="Day 1")"));

    source("texts/b.json", R"({"day2": "Tuesday"})");
    source("pictures/b.json", R"({"a.png": "fill 4x4 blue"})");
    build();
    // The complaint stands at the later definition and cites the earlier one on the same line.
    EXPECT_THAT(m_errors, ContainsRegex("texts/b.json:1: [^\n]*day2[^\n]*texts/a.json:1"));
    EXPECT_THAT(m_errors, ContainsRegex("pictures/b.json:1: [^\n]*a.png[^\n]*pictures/a.json:1"));
}

TEST_F(PackTest, ALoopHasItsPitchAndExactLength) {
    constexpr std::size_t kHeaderSize = 44, kSamples = 22050;
    source("sounds/a.json", R"({"a.{wav,mp3}": {"loop": ["pad 0.5: A4 -"]}})");
    build();
    const std::string wav = asset("a.wav");
    // Two beats of 0.5 seconds make one second, which is 22050 samples of two bytes each after the
    // header.
    ASSERT_EQ(wav.size(), kHeaderSize + 2 * kSamples);

    int rises = 0;
    // Samples are little-endian, so the sign sits in the high byte. The loop starts at the second
    // sample's high byte and counts steps from negative to non-negative, one for each wave; A4 has
    // 440 a second.
    for (std::size_t high = kHeaderSize + 3; high < wav.size(); high += 2) {
        rises += (wav[high - 2] & 0x80) && !(wav[high] & 0x80);
    }
    EXPECT_NEAR(rises, 440, 3);
    EXPECT_THAT(asset("a.mp3"), testing::StartsWith("\xff\xf3"));
}

}  // namespace
}  // namespace kavo::test
