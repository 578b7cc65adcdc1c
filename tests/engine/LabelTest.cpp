/*
 * Checks text from its bytes to its pixels: how UTF-8 divides into characters, how lines are
 * broken, how fonts measure, and how labels are laid out, tinted and drawn. The first tests call
 * plain functions with a predicate that decides whether a line fits. The label tests draw on a
 * small screen and read the pixels back, mostly through the box around what is lit. Fonts that
 * fail and the budget for text pictures are covered too; the budget is shared by the process, so
 * its test restores it.
 */
#include "render/Label.h"

#include "base/Utf8.h"
#include "engine/PixelFixture.h"
#include "render/RenderTexture.h"
#include "render/text/Font.h"
#include "render/text/LineBreaker.h"
#include "render/text/TextBudget.h"

namespace kavo::test {
namespace {

TEST(LineBreakerTest, BreaksAtTheBestPlaceThatFits) {
    // Each Chinese character takes three bytes, so three fill a line of nine. In "一二三。四" the full
    // stop may not begin a line, so 三 moves down with it, giving "一二" and "三。四". Spaces at a break
    // vanish, while those after a newline stay, as in " b". A word that is too long for any line
    // is cut where it stops fitting.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"one two  three", {"one two", "three"}},
        {"a\r\n\n b", {"a", "", " b"}},
        {"to unbreakablewords x", {"to", "unbreakab", "lewords x"}},
        {"一二三四五", {"一二三", "四五"}},
        {"一二三。四", {"一二", "三。四"}},
        {"level 12级", {"level 12", "级"}},
        {"aaaaaaaaéé", {"aaaaaaaa", "éé"}},
        {"a b c d e f g h i j k l m n o", {"a b c d e", "f g h i j", "k l m n o"}},
    };
    const auto upToNineBytes = [](std::string_view line) { return line.size() <= 9; };
    for (const auto& [text, lines] : cases) EXPECT_EQ(breakLines(text, upToNineBytes), lines) << text;
    // Nothing fits here, yet each line still takes one character, or the breaking would never end.
    EXPECT_THAT(breakLines("a一\xff", [](std::string_view) { return false; }), testing::ElementsAre("a", "一", "\xff"));

    // The last argument caps the number of lines; the text beyond them is dropped.
    EXPECT_THAT(breakLines("one two three\nfour", upToNineBytes, 2), testing::ElementsAre("one two", "three"));
    EXPECT_THAT(breakLines("a\n\n\nb", upToNineBytes, 2), testing::ElementsAre("a", ""));
    // Unlike line breaking, this cuts without regard to words, but not inside a character: é would
    // end at byte 10, so "abcdefghé" gives 8.
    const std::pair<const char*, std::size_t> starts[] = {{"", 0},          {"abcdefgh", 8},  {"abcdefghij", 9},
                                                          {"abcdefghé", 8}, {"abcdefg国", 7}, {"国国国国", 9}};
    for (const auto& [text, length] : starts) EXPECT_EQ(fittingStart(text, upToNineBytes), length) << text;
    // The result is in bytes: a, é and 国 take 1 + 2 + 3 = 6. Asking for more characters than there
    // are gives the whole length.
    EXPECT_EQ(utf8StartOfCharacters("aé国b", 3), 6u);
    EXPECT_EQ(utf8StartOfCharacters("aé", 5), 3u);
}

// Any bytes divide into characters of one to four bytes: a byte that begins no valid character is one of its own.
TEST(Utf8Test, EveryByteThatBeginsNoValidCharacterIsOne) {
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"", {}},
        {"aé国😀", {1, 2, 3, 4}},
        {"\xef\xbf\xbf\xf4\x8f\xbf\xbf", {3, 4}},
        // Stray continuation bytes, and bytes that never begin a character.
        {"\x80\x80\x80", {1, 1, 1}},
        {"é\xbf国\xbf", {2, 1, 3, 1}},
        {"\xff\xfe\xf8\x88\x80\x80\x80\x80", {1, 1, 1, 1, 1, 1, 1, 1}},
        // A character cut short, in the middle and at the end.
        {"\xe4\xb8"
         "a",
         {1, 1, 1}},
        {"a\xf0\x9f\x98", {1, 1, 1, 1}},
        {"\xe4\xb8\xe4\xb8\xad", {1, 1, 3}},
        // Overlong forms, surrogates, and code points past the last.
        {"\xc0\x80\xc1\xbf", {1, 1, 1, 1}},
        {"\xe0\x80\x80\xe0\xa0\x80", {1, 1, 1, 3}},
        {"\xf0\x80\x80\x80", {1, 1, 1, 1}},
        {"\xed\xa0\x80\xed\x9f\xbf", {1, 1, 1, 3}},
        {"\xf4\x90\x80\x80\xf5\x80\x80\x80", {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& [text, lengths] : cases) {
        std::vector<std::size_t> found;
        // Steps from one character's end to the next; an end that did not advance would loop
        // forever.
        for (std::size_t at = 0; at < text.size(); at = utf8CharacterEnd(text, at)) {
            found.push_back(utf8CharacterEnd(text, at) - at);
        }
        EXPECT_EQ(found, lengths) << testing::PrintToString(text);
        EXPECT_EQ(utf8CharacterCount(text), lengths.size()) << testing::PrintToString(text);
    }
    // Each stray byte is one character, so bytes and characters agree. The text has to be at least
    // kMaxCharacters long for this to hold.
    const std::string stray(100'000, '\x80');
    EXPECT_EQ(utf8StartOfCharacters(stray, Label::kMaxCharacters), Label::kMaxCharacters);
}

// A word of any length is measured in pieces about as long as its lines, and so is a long line that is cut.
TEST(LineBreakerTest, MeasuresALongWordOnlyAsFarAsEachLineReaches) {
    const std::string word(200000, 'x');
    // Counts the bytes handed to the predicate, which stand for the cost of measuring.
    std::size_t measured = 0;
    const auto fits = [&](std::string_view line) {
        measured += line.size();
        return line.size() <= 50;
    };
    const std::vector<std::string> lines = breakLines("a " + word, fits);
    // "a" stands alone, since the long word does not fit beside it, and 200,000 / 50 gives 4000
    // more lines.
    ASSERT_EQ(lines.size(), 4001u);
    EXPECT_EQ(lines[1], std::string(50, 'x'));
    // The bound is 4,000,000 bytes. Measuring the whole rest of the word for each line would take
    // about 400 million.
    EXPECT_LT(measured, 20 * word.size());

    measured = 0;
    EXPECT_EQ(fittingStart(word, fits), 50u);
    EXPECT_LT(measured, 1000u);
}

// Sizes that take turns share a font file.
TEST(FontTest, EachSizeMeasuresAsItDidAlone) {
    const std::optional<Font> small = Font::find("Arial", 20);
    const std::optional<Font> large = Font::find("Arial", 40);
    ASSERT_TRUE(small && large);
    const int smallWidth = small->width("Kavo 国");
    const int largeWidth = large->width("Kavo 国");
    // Twice the size should be about twice as wide; half as much again leaves room for rounding.
    EXPECT_GT(largeWidth, smallWidth * 3 / 2);
    // Measured again after the other size has been used, to show that neither leaves its size
    // behind in the shared file.
    EXPECT_EQ(small->width("Kavo 国"), smallWidth);
    EXPECT_EQ(large->width("Kavo 国"), largeWidth);
}

class LabelTest : public PixelFixture {
protected:
    using PixelFixture::PixelFixture;

    // The box around the lit pixels in the screen's bottom-left 200 x 100.
    Rect ink() {
        render();
        // The box starts inside out, so a screen with nothing lit gives a negative width and
        // height, which counts as empty. Right and top lie one past the last lit pixel.
        int left = 200, right = 0, bottom = 100, top = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (at(x, y) == kNothing) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                top = std::max(top, y + 1);
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    // Whether two patches of the screen hold the same pixels.
    bool sameAs(Point first, Point second, Size size) const {
        // Reads the screen as last rendered, so a render must come first.
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (at(first.x + x, first.y + y) != at(second.x + x, second.y + y)) return false;
            }
        }
        return true;
    }
};

TEST_F(LabelTest, TakesTheSizeOfItsTextOrOfItsBox) {
    const Size line = Label::measure("Hello world", "Arial", 20);
    EXPECT_NEAR(line.height, 24, 2);
    EXPECT_NEAR(Label::measure("龙之城", "Arial", 20).width, 60, 1);
    // A box exactly as wide as the line keeps it whole; one point less, in the next check, wraps
    // it into two.
    EXPECT_EQ(Label::measure("Hello world", "Arial", 20, line.width), line);
    EXPECT_EQ(Label::measure("Hello world", "Arial", 20, line.width - 1).height, 2 * line.height);
    EXPECT_EQ(Label::measure("", "Arial", 20), Size());

    // Three lines in a box for two: the third is cut off, and nothing may show below the box,
    // which begins at y = 30.
    Label* label = place(Label::create("one\ntwo\nthree", "Arial", 20, {100, 2 * line.height}), {0, 30});
    EXPECT_EQ(label->getContentSize(), Size(100, 2 * line.height));
    EXPECT_TRUE(label->isTruncated());
    EXPECT_GE(ink().y, 30);
    label->setString("");
    EXPECT_TRUE(ink().empty());
}

TEST_F(LabelTest, IsAlignedInItsBoxAndTinted) {
    Label* label = place(Label::create("国", "Arial", 20, {200, 100}), {0, 0});
    label->setColor(kRed.rgb());
    const auto placeOfInk = [&](TextAlignment horizontal, VerticalAlignment vertical) {
        label->setHorizontalAlignment(horizontal);
        label->setVerticalAlignment(vertical);
        return ink().center();
    };
    // The glyph is about 20 wide in a line about 24 high, so its centre lies 10 from the side and
    // 12 from the top or bottom: (10, 88) here, and (190, 12) at the bottom right.
    EXPECT_LT((placeOfInk(TextAlignment::Left, VerticalAlignment::Top) - Point(10, 88)).length(), 2);
    EXPECT_LT((placeOfInk(TextAlignment::Center, VerticalAlignment::Center) - Point(100, 50)).length(), 2);
    EXPECT_LT((placeOfInk(TextAlignment::Right, VerticalAlignment::Bottom) - Point(190, 12)).length(), 2);
    const Rect box = ink();
    EXPECT_GT(at(box.x + 1, box.center().y).r, 100);
    // The text is white before tinting, so a pure red tint must leave no green.
    EXPECT_EQ(at(box.x + 1, box.center().y).g, 0);
}

TEST_F(LabelTest, ACorruptFontAndBrokenTextDoNoHarm) {
    writeFile("broken.ttf", "no font");
    EXPECT_FALSE(Font::open(folder.path() + "broken.ttf", 20));
    EXPECT_THAT(log, testing::HasSubstr("broken.ttf"));
    EXPECT_EQ(Label::measure("Hello", "broken.ttf", 20), Label::measure("Hello", "Arial", 20));
    // The file exists but cannot be used, so it is logged and replaced by the default font without
    // counting as missing.
    EXPECT_THAT(assets::missing(), testing::IsEmpty());

    // Text cut inside a character, a line far wider than the screen and a negative size must all
    // pass without a crash; the check below asks just that something was drawn.
    place(Label::create("cut \xe4\xb8", "Arial", 20, {30, 0}), {0, 0});
    place(Label::create(std::string(3000, 'W'), "Arial", 20), {0, 200});
    place(Label::create("\n", "Arial", -5), {0, 0});
    EXPECT_FALSE(ink().empty());
}

// A font file is an asset like a picture, while a name such as "Arial" is the platform's font, which is always there.
TEST_F(LabelTest, AFontFileThatTheAssetsLackIsMissingEachTimeThatItIsAskedFor) {
    const Size inDefaultFont = Label::measure("Hello", "Arial", 20);
    for (const char* name : {"absent.ttf", "ABSENT.OTF", "fonts/absent.ttc", "Helvetica", ""}) {
        EXPECT_EQ(Label::measure("Hello", name, 20), inDefaultFont) << name;
    }
    Label::measure("Hello again", "absent.ttf", 20);
    // Names ending like a font file are noted, in either case; "Helvetica" and the empty name are
    // not. The second request for "absent.ttf" adds no second entry, and capitals sort first.
    EXPECT_THAT(assets::missing(), testing::ElementsAre("ABSENT.OTF", "absent.ttf", "fonts/absent.ttc"));
    EXPECT_THAT(log, testing::HasSubstr("missing asset \"absent.ttf\""));

    assets::forgetMissing();
    place(Label::create("Hello", "absent.ttf", 20), {0, 0});
    // The name is noted anew after being forgotten, so a remembered fallback font must not hide
    // that the file is absent.
    EXPECT_THAT(assets::missing(), testing::ElementsAre("absent.ttf"));
    EXPECT_FALSE(ink().empty());
}

// A picture of text beyond the budget is not drawn, and is once other text has gone; an outlined text waits for room
// for its outline and for its text.
TEST_F(LabelTest, TextWaitsBlankWhileItsPicturesPassTheirBudget) {
    TextBudget& budget = TextBudget::instance();
    Ref<Label> first = Label::create("国国", "Arial", 20);
    place(first, {0, 0});
    render();
    const std::size_t one = budget.usedBytes();
    ASSERT_GT(one, 0u);
    // Room for two and a half pictures: the first two labels fit and whatever comes third has to
    // wait.
    budget.setMaxBytes(one * 5 / 2);

    Ref<Label> second = Label::create("国国", "Arial", 20);
    place(second, {0, 0});
    const Ref<Label> text = Label::create("国国", "Arial", 20);
    const Ref<RenderTexture> outline = RenderTexture::create(text->getContentSize());
    // Makes the outline's texture count against the same budget as the labels' pictures. It has
    // the text's size, so it costs as much as one of them.
    outline->countAsText();
    outline->capture(*text);
    place(Sprite::createWithTexture(outline), {0, 0}, 1)->setFlipY(true);
    render();
    render();
    EXPECT_TRUE(second->getTexture()->isResident());
    EXPECT_FALSE(outline->isResident());
    EXPECT_EQ(budget.usedBytes(), 2 * one);
    EXPECT_THAT(log, testing::HasSubstr("no room to draw an outlined text yet"));
    // Two frames were rendered, but the message appears once: its first and last places in the log
    // are the same.
    EXPECT_EQ(log.find("no room"), log.rfind("no room"));

    // The outline now has room, but its text does not.
    second->removeFromParent();
    // The test's own reference would keep the label, and with it the picture's bytes, alive after
    // it left the scene.
    second.reset();
    render();
    EXPECT_TRUE(outline->isResident());
    // The outline took the place that became free, which fills the budget again: first label plus
    // outline makes two.
    EXPECT_FALSE(text->getTexture()->isResident());

    first->removeFromParent();
    first.reset();
    render();
    // With the first label gone its text fits as well, and the outline, until now captured without
    // its text, shows it.
    EXPECT_TRUE(text->getTexture()->isResident());
    EXPECT_FALSE(ink().empty());
    EXPECT_EQ(budget.usedBytes(), 2 * one);
    budget.setMaxBytes(TextBudget::kMaxBytes);
}

class LargeLabelTest : public LabelTest {
protected:
    // A screen on which one point covers two pixels, as the font of size 40 for a label of size 20
    // below shows.
    LargeLabelTest() : LabelTest({960, 1600}) {}
};

TEST_F(LargeLabelTest, TextKeepsTheDisplaysResolutionBetweenPixelsAndInARenderTexture) {
    const Ref<Label> label = Label::create("国", "Arial", 20);
    place(label, {0, 0});
    // 30.2 points are 60.4 pixels, which must snap to 60; the sprite at 60.2 must likewise snap
    // from 120.4 to 120. Otherwise the glyphs would be blurred and differ from the one at 0.
    place(Label::create("国", "Arial", 20), {30.2f, 0.2f});
    const Ref<RenderTexture> texture = RenderTexture::create(label->getContentSize());
    texture->capture(*label);
    place(Sprite::createWithTexture(texture), {60.2f, 0})->setFlipY(true);
    render();

    const std::optional<Image> glyph = Font::find("Arial", 40)->render("国", 1);
    // Image rows count from the top and screen rows from the bottom, so row 20 of the glyph lies
    // at `top - 20`.
    const int top = 2 * label->getContentSize().height - 1;
    for (int x = 0; x < glyph->width(); ++x) EXPECT_NEAR(at(x, top - 20).r, glyph->at(x, 20).a, 2) << x;
    EXPECT_TRUE(sameAs({0, 0}, {60, 0}, {40, 48}));
    EXPECT_TRUE(sameAs({0, 0}, {120, 0}, {40, 48}));
}

}  // namespace
}  // namespace kavo::test
