/*
 * Builds the toolkit's widgets in a small scene and checks them mostly by what their nodes hold:
 * picture names, positions, sizes and strings. The helpers at the top flatten a node tree into
 * plain values, and the text helpers also undo wrapping, so that what was drawn can be compared
 * with its source. Unit tests add rows to the shared g_tables before they create an icon, because
 * the icon looks its unit up by id. Tests that watch the log install a sink that writes to a local
 * string, and reset it at their end.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Utf8.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "render/ColorLayer.h"
#include "render/text/LineBreaker.h"
#include "render/text/TextTexture.h"
#include "roster/ObjectUnitInfo.h"
#include "ui/UiTest.h"
#include "ui/layout/XmlAsset.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCNodePastry.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "ui/widgets/CNumber.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/NewMarker.h"
#include "ui/widgets/SpriteNums.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using WidgetsTest = UiTest;
using Style = CNumber::Style;

// The visible pictures from left to right, each as the last letter of its name and its x: "1@-15 2@0".
std::string digitsOf(const Node& number) {
    // The map sorts by x whatever order the children were added in, and being a multimap it keeps
    // two pictures that share one x.
    std::multimap<float, char> shown;
    for (const Ref<Node>& child : number.getChildren()) {
        // The cast is unchecked, so the node may hold sprites only, and a visible one needs a name
        // with an extension: "combat/o_4.png" reads as 4, and "combat/o_line.png" as e.
        const std::string& name = static_cast<const Sprite&>(*child).getPictureName();
        if (child->isVisible()) shown.emplace(child->getPosition().x, name[name.rfind('.') - 1]);
    }
    std::string text;
    for (const auto& [x, letter] : shown) text += formatText(text.empty() ? "%c@%d" : " %c@%d", letter, x);
    return text;
}

// A part that is missing and one that is hidden both read as "none", so a test doesn't depend on
// which way the icon leaves it out.
std::string partOf(const Ref<CAvtIcon>& icon, int tag) {
    const auto* part = icon->getChildByTag<Sprite>(tag);
    return part && part->isVisible() ? part->getPictureName() : "none";
}

// Returns a reference into the table itself, so that a caller can set just the fields its case
// needs. Set them before the next unit is added.
UnitInfoBase& addUnit(std::uint32_t id) {
    UnitInfo& unit = g_tables.units.emplace_back();
    unit.base.unitId = id;
    return unit.base;
}

std::vector<Size> lineSizes(const CCNodePastry& text) {
    std::vector<Size> sizes;
    for (const Ref<Node>& line : text.getChildren()) sizes.push_back(line->getContentSize());
    return sizes;
}

// What a label or a rich text of many lines draws, line by line.
std::vector<std::string> drawnLines(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        // A label whose texture isn't a TextTexture has drawn no text and gives no lines.
        const auto* texture = dynamic_cast<const TextTexture*>(label->getTexture());
        return texture ? texture->lines() : std::vector<std::string>();
    }
    std::vector<std::string> lines;
    for (const Ref<Node>& line : node.getChildren()) {
        std::string& text = lines.emplace_back();
        // The cast to a reference throws when a cell isn't a label, so this serves rich texts made
        // of text alone, without pictures.
        for (const Ref<Node>& cell : line->getChildren()) text += dynamic_cast<const Label&>(*cell).getString();
    }
    return lines;
}

// The text without the spaces and line ends where lines may break.
std::string unbroken(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // Comparing single bytes is enough in UTF-8, where a space or a line end never occurs
        // inside a longer character.
        if (c != ' ' && c != '\n' && c != '\r') kept += c;
    }
    return kept;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Steps back over the continuation bytes to the last lead byte and compares the length it
// announces with the bytes that are there. "a国" is 61 E5 9B BD: the lead E5 announces 3 and 3
// bytes follow from it, so the result is true; without the BD only 2 are left and it is false.
bool endsBetweenCharacters(std::string_view text) {
    std::size_t lead = text.size();
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
    // No lead byte was found: an empty text ends well, one of continuation bytes alone doesn't.
    if (lead == 0) return text.empty();
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    return text.size() - (lead - 1) == length;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

TEST_F(WidgetsTest, NumbersLayOutTheirDigitsByStyle) {
    // Damage stands 15 apart around zero, and a negative value shows as 0. Score fills seven
    // places: 12345 gains two zeros in front, and 12'000'000, which has eight digits, shows as
    // seven nines. The t of CriticalDamage is the last letter of the picture before its digits.
    // Style 20 shows nothing.
    const std::tuple<Style, int, std::string> cases[] = {
        {Style::Damage, 5, "5@0"},
        {Style::Damage, 123, "1@-15 2@0 3@15"},
        {Style::Damage, -7, "0@0"},
        {Style::CriticalDamage, 42, "t@-23 4@28 2@50"},
        {Style::Heal, 42, "4@-11 2@11"},
        {Style::Score, 12345, "0@0 0@14 1@28 2@42 3@56 4@70 5@84"},
        {Style::Score, 12'000'000, "9@0 9@14 9@28 9@42 9@56 9@70 9@84"},
        {Style::SmallWhite, 42, "4@-4 2@4"},
        {Style::Yellow, 42, "4@-10 2@10"},
        {Style::Red, 42, "4@-8 2@7"},
        {Style::SmallYellow, 42, "4@-7 2@6"},
        {Style::LargeWhite, 42, "4@-5 2@5"},
        {Style::LargeWhiteRight, 42, "4@-12 2@-2"},
        {Style{20}, 42, ""},
    };
    for (const auto& [style, value, expected] : cases) {
        const Ref<CNumber> number = CNumber::create(style);
        // The largest int has ten digits, so a picture left visible from it would turn up beside
        // the shorter value set next.
        number->setNumber(2147483647);
        number->setNumber(value);
        EXPECT_EQ(digitsOf(*number), expected) << "style " << static_cast<int>(style);
    }

    // Both values and the sign between them form one row of six pictures, 14 apart, that ends left
    // of zero.
    const Ref<CNumber> pair = CNumber::create(Style::WhitePair);
    pair->setNumber(35, 120);
    EXPECT_EQ(digitsOf(*pair), "3@-78 5@-64 e@-50 1@-36 2@-22 0@-8");

    // These digits are 12 wide and the signs 8.
    const auto custom =
        CNumber::create("combat/o_line.png", "combat/o_line.png", "combat/o_%d.png", TextAlignment::Center);
    // The first two names are the signs before and after the digits; both read as e.
    custom->setNumber(42);
    EXPECT_EQ(digitsOf(*custom), "e@-13 4@-5 2@5 e@16");

    // Each digit sits in the middle of a cell 10 wide, hence 5, 15 and 25, and three cells make
    // the size 30 x 16.
    const auto cells = SpriteNums::create(305, "combat/o_%d.png", 10, 16);
    EXPECT_EQ(digitsOf(*cells), "3@5 0@15 5@25");
    EXPECT_EQ(cells->getContentSize(), Size(30, 16));
}

TEST_F(WidgetsTest, OnlyALongTotalThatChangesJumps) {
    CNumber* total = show(CNumber::create(Style::TotalDamage));
    // The first 250 is a change and jumps, the second changes nothing, and 25 is a change but too
    // short.
    for (const auto& [value, jumps] : {std::pair{250, true}, {250, false}, {25, false}}) {
        total->setNumber(value);
        // After four steps a jump is still under way. The second that passes after the check ends
        // it, so that the next row starts from rest.
        step(4);
        EXPECT_EQ(total->getChildren().front()->getPosition().y > 0, jumps) << value;
        stepSeconds(1);
    }
}

TEST_F(WidgetsTest, IconsShowALevelABadgeOrACount) {
    addUnit(1).quality = kQualityA;
    addUnit(2).cardType = CardType::Strengthen;
    // With quality 7 the icon falls back to frame 1, and with job 4 it has no job symbol.
    UnitInfoBase& odd = addUnit(3);
    odd.quality = 7;
    odd.job = 4;
    // Fragment 9 leads to unit 2, so createFragPiece takes the fragment's id and not the unit's.
    g_tables.fragments.push_back({.id = 9, .unitId = 2});

    const auto hero = CAvtIcon::create(1, 45);
    EXPECT_EQ(hero->getPictureName(), "etc/main_icon__bg_3.png");
    EXPECT_EQ(partOf(hero, CAvtIcon::kPicture), "icons/49999_icon.png");
    EXPECT_EQ(partOf(hero, CAvtIcon::kTensDigit), "icons/main_icon_4.png");
    EXPECT_EQ(partOf(hero, CAvtIcon::kUnitsDigit), "icons/main_icon_5.png");
    EXPECT_EQ(partOf(hero, CAvtIcon::kBadge), "none");

    // A Strengthen card shows its badge in place of the level, even though a level is passed.
    const auto material = CAvtIcon::create(2, 45);
    material->setColor(kGreyedOut);
    EXPECT_EQ(partOf(material, CAvtIcon::kBadge), "icons/main_qianghua.png");
    EXPECT_EQ(partOf(material, CAvtIcon::kTensDigit), "none");

    const auto jobless = CAvtIcon::create(3);
    EXPECT_EQ(jobless->getPictureName(), "etc/main_icon__bg_1.png");
    EXPECT_EQ(partOf(jobless, CAvtIcon::kJobSymbol), "none");

    // The count has two places, and 150 shows a 9 in the tens. Greying reaches the number sign but
    // leaves the fragment mark white.
    const auto fragments = CAvtIcon::createFragPiece(9, 150);
    fragments->setColor(kGreyedOut);
    EXPECT_EQ(fragments->getPictureName(), "etc/main_icon__bg_7.png");
    EXPECT_EQ(partOf(fragments, CAvtIcon::kTensDigit), "icons/main_shuipian_9.png");
    EXPECT_EQ(fragments->getChildByTag(CAvtIcon::kNumberSign)->getColor(), kGreyedOut);
    EXPECT_EQ(fragments->getChildByTag(CAvtIcon::kFragmentMark)->getColor(), kWhite);

    // An id that the tables lack gives a null icon from each of the three factories.
    EXPECT_FALSE(CAvtIcon::create(99) || CAvtIcon::createPiece(99, 1) || CAvtIcon::createFragPiece(99, 1));
}

TEST_F(WidgetsTest, AnIconWithoutItsOwnPictureShowsTheStandIn) {
    const auto withResource = [](std::uint32_t id, std::uint32_t pictureId, std::vector<std::string> names) {
        addUnit(id);
        g_tables.units.back().pictureId = pictureId;
        g_tables.unitResources.push_back({.id = id, .names = std::move(names)});
    };
    withResource(4, 4, {"4"});
    withResource(5, 5, {"5", "5_icon"});
    withResource(6, 6, {"6", "10001_icon"});
    addUnit(7).cardKind = CardKind::SmallExp;
    // The picture id names a unit, whose own picture id keys the record.
    withResource(8, 6, {"8", "5_icon"});
    withResource(10, 8, {"10", "5_icon"});

    const std::pair<std::uint32_t, std::string_view> cases[] = {{4, "icons/49999_icon.png"},
                                                                {5, "icons/49999_icon.png"},
                                                                {6, "icons/10001_icon.png"},
                                                                {10, "icons/10001_icon.png"}};
    for (const auto& [unitId, picture] : cases) {
        EXPECT_EQ(partOf(CAvtIcon::create(unitId), CAvtIcon::kPicture), picture) << unitId;
    }
    // Experience cards have no fragment frame of their own.
    EXPECT_EQ(CAvtIcon::createPiece(7, 1)->getPictureName(), "etc/main_icon__bg_1.png");
}

TEST_F(WidgetsTest, TheSampleUnitsAndNumbersHaveTheirPictures) {
    loadTables();
    show(ColorLayer::create({30, 40, 70, 255}));
    // The looked-up unit is dereferenced unchecked, so the tables have to be loaded first.
    ObjectUnitInfo owned{.base = GetUnitInfoByid(40010)->base, .exp = unitExpAtLevel(120, kQualityS)};
    std::vector icons{
        CAvtIcon::create(10001, 7), CAvtIcon::create(20004, 45),           CAvtIcon::create(30007, 88),
        CAvtIcon::create(&owned),   CAvtIcon::createFragPiece(810010, 25), CAvtIcon::createPiece(49001, 3)};
    EXPECT_EQ(partOf(icons[0], CAvtIcon::kPicture), "icons/10001_icon.png");
    // The tens place takes the level divided by ten: 120 gives 12, which has a single picture of
    // its own.
    EXPECT_EQ(partOf(icons[3], CAvtIcon::kTensDigit), "icons/main_icon_12.png");
    for (std::uint32_t material = 49001; material <= 49009; ++material) icons.push_back(CAvtIcon::create(material));
    // Fifteen icons, four to a row, reach down to y = 730 - 3 * 105 = 415, which leaves the space
    // from 320 down to the numbers.
    for (int i = 0; i < std::ssize(icons); ++i) addAt(scene(), icons[i], {.at = {70 + i % 4 * 110, 730 - i / 4 * 105}});

    for (int i = 0; i < static_cast<int>(Style::Custom); ++i) {
        CNumber* number = addAt(scene(), CNumber::create(Style{i}), {.at = {120 + i % 2 * 220, 320 - i / 2 * 45}});
        number->setNumber(90817);
        number->setNumber(356, 1240);
    }
    setNewMarker(icons[0], true);
    screenshot("toolkit_icons");
}

TEST_F(WidgetsTest, RichTextLinesUpItsCells) {
    const Ref<CCNodePastry> text = CCNodePastry::create();
    text->setContentSize({200, 100});
    // Outside begin and end a push is refused.
    EXPECT_FALSE(text->pushsize(5));
    text->setGrey(true);
    text->begin();
    text->pushpic("combat/a_0.png", VerticalAlignment::Top);  // 15 x 20
    text->pushsize(10);
    text->pushpic("etc/battle_addatk_0.png");  // 27 x 35
    text->setHorizontalAlignment(TextAlignment::Right);
    text->end();

    // The width is 15 + 10 + 27 = 52 and the height that of the taller picture. Aligned right in
    // 200, the line starts at 148; centred in 100, its top is at 67.5, so the 20 high picture at
    // the top has its lower edge at 47.5.
    EXPECT_EQ(text->layoutSize(), Size(52, 35));
    const auto& cells = text->getChildren().front()->getChildren();
    EXPECT_EQ(cells[0]->worldBox(), Rect(148, 47.5f, 15, 20));
    // The gap is no cell of its own, but moves the second picture to 15 + 10 = 25.
    EXPECT_EQ(cells[1]->getPosition(), Point(25, 17));
    EXPECT_EQ(cells[1]->getColor(), kGreyedOut);
}

TEST_F(WidgetsTest, RichTextWraps) {
    const Ref<CCNodePastry> text = CCNodePastry::create();
    text->enableMultLine(true);
    text->setVerticalAlignment(VerticalAlignment::Bottom);
    text->setContentSize({40, 300});
    text->begin();
    text->pushpic("combat/a_0.png");
    text->pushpic("combat/a_0.png");
    text->pushsize(11);
    text->pushpic("combat/a_0.png");
    text->pushtxt("\n\n", 20);
    text->pushpic("etc/battle_addatk.png");
    text->pushpic("combat/a_0.png");
    text->end();
    // Two pictures take 30 of the 40, and the gap of 11 no longer fits, so it opens the next line:
    // 11 + 15 = 26. The first line end closes that line, the second leaves an empty one of half
    // the text size. The picture 380 wide is not cut, but gets a line to itself.
    EXPECT_THAT(lineSizes(*text), ElementsAre(Size(30, 20), Size(26, 20), Size(0, 10), Size(380, 64), Size(15, 20)));
    // The width is that of the box, not of the overlong line; the height is 20 + 20 + 10 + 64 + 20
    // = 134.
    EXPECT_EQ(text->layoutSize(), Size(40, 134));
    EXPECT_EQ(text->getChildren().back()->worldBox().y, 0);

    text->begin();
    text->pushtxt("水晶é", 30);
    text->end();
    // At size 30 no two of these characters share a line, and a count of three also shows that
    // begin dropped the five earlier lines.
    EXPECT_EQ(text->getChildren().size(), 3u);
}

// A text too long to draw is drawn cut at a character's end, which is logged once: a label within the largest
// picture of text, a rich text of many lines within its count of characters.
TEST_F(WidgetsTest, ALongTextIsDrawnCutAtACharacter) {
    std::string log;
    // Each message ends with a line end here, so that counting line ends counts messages.
    setLogSink([&log](std::string_view line) { (log += line) += '\n'; });
    // The characters take 1, 2 and 3 bytes, so that a cut that counted bytes could land inside
    // one. The third text has no space and must be broken within its word. A width of 0 means no
    // wrapping.
    const std::tuple<const char*, std::string, float, float> cases[] = {
        {"a plain label", repeated("aé国", 200'000), 22, 0},
        {"a wrapped label", repeated("word é国 ", 150'000), 18, 340},
        {"one long word", repeated("aé国", 333'334), 22, 460},
        {"a rich text", repeated("aé国 ", 225'000), 20, 440},
    };
    for (const auto& [what, text, size, width] : cases) {
        SCOPED_TRACE(what);
        log.clear();
        Ref<Node> node;
        std::vector<float> lineWidths;
        if (std::string_view(what) == "a rich text") {
            const Ref<CCNodePastry> rich = CCNodePastry::create();
            rich->enableMultLine(true);
            rich->setContentSize({width, 0});
            rich->begin();
            rich->pushtxt(text, static_cast<int>(size));
            rich->end();
            EXPECT_EQ(rich->getString(), text.substr(0, utf8StartOfCharacters(text, CCNodePastry::kMaxCharacters)));
            for (const Size line : lineSizes(*rich)) lineWidths.push_back(line.width);
            // Aligning again after the layout must not log the cut a second time, which the count
            // of messages below covers; the label's branch does the same.
            rich->setVerticalAlignment(VerticalAlignment::Top);
            node = rich;
        } else {
            const Ref<Label> label = Label::create(text, kGameFont, size, {width, 0});
            for (const std::string& line : drawnLines(*label)) {
                lineWidths.push_back(Label::measure(line, kGameFont, size).width);
            }
            EXPECT_LE(label->getContentSize().height, TextTexture::kMaxSide);
            EXPECT_LE(label->getContentSize().width, TextTexture::kMaxSide);
            label->setHorizontalAlignment(TextAlignment::Left);
            node = label;
        }
        const std::string drawn = joined(drawnLines(*node));
        EXPECT_GT(drawn.size(), 200u);
        // Each source is longer than a million bytes, so this proves a cut, and the lower bound
        // that something substantial is left.
        EXPECT_LT(drawn.size(), 100'000u);
        EXPECT_TRUE(endsBetweenCharacters(drawn));
        EXPECT_TRUE(unbroken(text).starts_with(unbroken(drawn)));
        EXPECT_LE(std::ranges::max(lineWidths), width > 0 ? width : TextTexture::kMaxSide);
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
        EXPECT_THAT(log, testing::HasSubstr("cut"));
    }
    // The sink refers to the local log, so it must not outlive the test.
    setLogSink({});
}

// A byte that begins no character is one, so a text of such bytes is bounded by the count of characters as any other.
TEST_F(WidgetsTest, BytesThatBeginNoCharacterCountAsCharacters) {
    std::string log;
    setLogSink([&log](std::string_view line) { (log += line) += '\n'; });
    // Both texts are a million bytes: lone continuation bytes, and three-byte characters that lack
    // their last byte.
    for (const std::string& text : {std::string(1'000'000, '\x80'), repeated("\xe4\xb8", 500'000)}) {
        for (const float width : {0.f, 340.f}) {
            const Ref<Label> label = Label::create(text, kGameFont, 20, {width, 0});
            EXPECT_LE(joined(drawnLines(*label)).size(), Label::kMaxCharacters);
            EXPECT_LE(label->getContentSize().width, TextTexture::kMaxSide);
            EXPECT_LE(label->getContentSize().height, TextTexture::kMaxSide);
        }
        const Ref<CCNodePastry> rich = CCNodePastry::create();
        rich->enableMultLine(true);
        rich->setContentSize({440, 0});
        rich->begin();
        rich->pushtxt(text, 20);
        rich->end();
        // Bytes and characters count alike here, so the expected cut is a plain substr at the
        // limit.
        EXPECT_EQ(rich->getString(), text.substr(0, CCNodePastry::kMaxCharacters));
    }
    EXPECT_THAT(log, testing::HasSubstr("cut"));
    setLogSink({});
}

// No text of the sample is cut, on one line or wrapped as its longest is.
TEST_F(WidgetsTest, TheSampleTextsAreDrawnWhole) {
    std::string log;
    setLogSink([&log](std::string_view line) { log += line; });
    const XmlAsset table("string.xml", std::size_t{8} << 20);
    // Without this an empty table would pass the loop unchecked.
    ASSERT_GT(table.elements().size(), 800u);
    for (const XmlElement& entry : table.elements()) {
        const std::string text = entry.text("text");
        for (const Size box : {Size(), Size(340, 0)}) {
            const Ref<Label> label = Label::create(text, kSystemFont, 18, box);
            EXPECT_EQ(unbroken(joined(drawnLines(*label))), unbroken(text)) << entry.text("name");
        }
    }
    // Stricter than looking for a cut: no message of any kind may have been logged.
    EXPECT_EQ(log, "");
    setLogSink({});
}

TEST_F(WidgetsTest, AStrokedLabelIsOutlinedAndListedWhileItLives) {
    CCStrokeLabel* label = addStrokeLabel(scene(), "I", {.size = 120}, {.at = {240, 400}}, {255, 0, 0});
    label->setStrokeSize(8);
    const Size plain = Label::measure("I", kGameFont, 120);
    // A stroke of 8 goes around the text, which adds 16 to each side's length.
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 16, plain.height + 16));
    EXPECT_EQ(pixelAt({240, 400}).rgb(), kWhite);
    // Nine to the left of the centre lies outside the letter's stem but within its stroke.
    EXPECT_EQ(pixelAt({231, 400}).rgb(), (Color{255, 0, 0}));

    label->setStrokeType(CCStrokeLabel::kShadow);
    EXPECT_EQ(pixelAt({231, 400}).rgb(), kBlack);
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 16, plain.height + 16));

    // Without a stroke the label itself is shown, a little raised, and the size stays.
    label->setStrokeSize(0);
    ASSERT_EQ(label->getChildren().size(), 1u);
    const auto* shown = dynamic_cast<const Label*>(label->getChildren().front().get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getPosition(), plain.center() + Point(0, 2));
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 16, plain.height + 16));

    // The list is global and holds plain pointers, so a label has to leave it when it is
    // destroyed.
    EXPECT_THAT(g_needReLoadLabelList, ElementsAre(label));
    label->removeFromParent();
    EXPECT_TRUE(g_needReLoadLabelList.empty());
}

TEST_F(WidgetsTest, ACountdownEndsOnce) {
    int ends = 0;
    const Label* label = addLabel(scene(), {}, {}, {.tag = 1});
    startCountdown(widget(scene(), 1), 61, [&] { ++ends; });
    EXPECT_EQ(label->getString(), "00:01:01");
    // Only whole seconds count: 2.5 seconds take 2 from 61. The next 62 run well past zero, where
    // the text must stay and the callback must not come again.
    stepSeconds(2.5f);
    EXPECT_EQ(label->getString(), "00:00:59");
    stepSeconds(62);
    EXPECT_EQ(label->getString(), "00:00:00");
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, AButtonHasOneNewMarkerAtMost) {
    Sprite* icon = addSprite(scene(), "etc/main_icon__bg_1.png", {.at = {240, 400}});
    setNewMarker(icon, true);
    setNewMarker(icon, true);
    EXPECT_EQ(count(picture("etc/map_new_2.png")), 1u);
    setNewMarker(icon, false);
    EXPECT_EQ(count(picture("etc/map_new_2.png")), 0u);
}

}  // namespace kavo::test
