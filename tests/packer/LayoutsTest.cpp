/*
 * Checks how layout sources turn into finished XML assets. Each test writes a source through the
 * fixture, builds the pack, and parses the asset back into an Element tree, so the assertions see
 * what was written to disk. Child attributes are flattened to short strings, which lets one
 * matcher check order, number and values together.
 */
#include "PackTest.h"
#include "packer/layouts/Element.h"

namespace kavo::test {
namespace {

using namespace packer;
using testing::ElementsAre;

class LayoutsTest : public PackTest {
protected:
    Element pack(const std::string& widgets) {
        source("layouts/a.xml", "<layout>" + widgets + "</layout>");
        build();
        EXPECT_EQ(m_errors, "");
        return parseXml(asset("a.xml"), "a.xml");
    }

    // The given attributes of each child, separated by spaces.
    static std::vector<std::string> list(const Element& parent, std::initializer_list<const char*> names) {
        std::vector<std::string> lines;
        for (const Element& child : parent.children) {
            std::string& line = lines.emplace_back();
            // An absent attribute is listed as a dash, so a dropped attribute can't pass for an
            // empty one.
            for (const char* name : names) line += (line.empty() ? "" : " ") + child.attributes.text(name, "-");
        }
        return lines;
    }
};

TEST_F(LayoutsTest, NestedBoxesAreConvertedToWhatTheLoaderExpects) {
    const Element layout = pack(R"(<sprite at="100 200 300 100" art="row">
        <label at="10 20 50% 30"/> <label ext="2" at="10 20 50 30"/> <nine at="10 20 50 30" art="inset"/>
        <checkbox at="10 20 50 30" art="check"/> <pastry x="1" y="2" w="3" h="4"/></sprite>)");
    // The first label takes half of its parent's width, 300/2=150. The checkbox ends up in
    // absolute coordinates, 100+10 and 200+20, while the pastry has no "at" and keeps its numbers.
    EXPECT_THAT(
        list(layout.children.at(0), {"type", "x", "y", "w"}),
        ElementsAre("label 10 20 150", "label 10 50 50", "9sprite 10 720 50", "checkbox 110 220 50", "pastry 1 2 3"));
}

TEST_F(LayoutsTest, ArtIsPaintedInEveryStateAndSharedBetweenEqualWidgets) {
    const Element layout = pack(R"(<button each="1,2" at="0 0 80 40" art="button: Sell"/>
                                   <button at="0 0 80 40" normal="sell.png" art="button: Sell"/>)");
    // The repeat turns the first button into children 0 and 1, which must come out identical. The
    // third button names its normal picture itself; its art is equal, so sell.png must hold the
    // same bytes.
    const Value& button = layout.children.at(0).attributes;
    const auto picture = [&](const char* state) { return asset(button.at(state).text()); };
    EXPECT_FALSE(button.has("art"));
    EXPECT_EQ(button.dump(), layout.children.at(1).attributes.dump());
    EXPECT_EQ(picture("normal"), asset("sell.png"));
    EXPECT_THAT(picture("selected"), testing::AllOf(testing::HasSubstr("PNG"), testing::Ne(picture("normal"))));
    EXPECT_THAT(picture("disable"), testing::AllOf(testing::HasSubstr("PNG"), testing::Ne(picture("selected"))));
}

TEST_F(LayoutsTest, RepeatsAndIncludesMoveAndVaryTheirElements) {
    source("fragments/box.xml", R"(<fragment title="Untitled" close="">
        <label at="100%-10 0 10 10" text="${title}"/> <label if="${close}" at="0 0 1 1" tag="${close}"/></fragment>)");
    const Element layout = pack(R"(<group each="4..6" step="50 30" columns="2" at="10 10 40 20">
            <include fragment="box" title="a|b" close="|$1|"/></group>)");
    // The first label lies at 10+40-10=40. With two columns, the third box wraps to y 10+30=40 and
    // its title starts again at "a". Only the middle choice of close is non-empty, so the tagged
    // label appears just for 5, at x 10+50.
    EXPECT_THAT(list(layout, {"x", "y", "text", "tag"}),
                ElementsAre("40 10 a -", "90 10 b -", "60 10 - 5", "40 40 a -"));
}

TEST_F(LayoutsTest, OneSourceCanMakeSeveralLayouts) {
    source("layouts/act_@.xml", R"(<layout each="7,9"><label each="1,2" tag="$2$1"/></layout>)");
    build();
    // The @ in the file name takes the outer value. Within the inner repeat $1 is the inner value
    // and $2 the outer, hence 9 followed by 1 and 2.
    EXPECT_THAT(list(parseXml(asset("act_9.xml"), "act_9.xml"), {"tag"}), ElementsAre("91", "92"));
}

}  // namespace
}  // namespace kavo::test
