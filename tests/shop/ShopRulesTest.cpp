/*
 * Tests the shop's rules without a scene: values are built by hand, passed to the rule code, and
 * the results compared. The catalogue tests go from product ids or a raw message to the order of
 * the offers and the cells of a pack. The others probe the edges of the VIP bar, the alchemy
 * pointer and the alchemy conditions, where an off-by-one would show.
 */
#include <gmock/gmock.h>

#include "core/net/MessageIds.h"
#include "shop/alchemy/Alchemy.h"
#include "shop/store/ShopMessages.h"
#include "shop/vip/VipProgress.h"

namespace kavo::test {
namespace {

using enum ContentKind;
using testing::ElementsAre;

// The products differ in nothing but their id, because the order of the offers is what these
// catalogues are for.
ShopCatalogue catalogueOf(std::initializer_list<std::uint32_t> ids) {
    ShopCatalogue catalogue;
    for (const std::uint32_t id : ids) catalogue.add({.id = id, .contents = {{Gold, 1}}});
    return catalogue;
}

Offer item(std::uint32_t id) {
    return {Offer::Kind::Item, id};
}

Offer stamina(std::uint32_t size) {
    return {Offer::Kind::Stamina, size};
}

constexpr Offer kBag{Offer::Kind::BagRoom};

}  // namespace

TEST(ShopRulesTest, SpecialOffersLeadAndTheBagFollowsItem13) {
    // The leading ids come out ascending, whatever order they were added in, and id 2 is not
    // offered. The bag keeps its place before item 14 even though item 13 is absent.
    EXPECT_THAT(catalogueOf({40, 35, 2, 14, 30}).offers(),
                ElementsAre(item(30), item(35), item(40), stamina(1), stamina(2), stamina(3), kBag, item(14)));
    // The repeated 13 is offered once and 12 not at all. With none of the leading ids present, the
    // stamina packs come first.
    EXPECT_THAT(catalogueOf({28, 13, 12, 0, 13}).offers(),
                ElementsAre(stamina(1), stamina(2), stamina(3), item(28), item(13), kBag, item(0)));
}

TEST(ShopRulesTest, RowsWithOneIdMakeAPackAndTheListEndsWithItsMessage) {
    const ShopContent rows[] = {{Tickets, 1}, {Gold, 5}, {Unit, 7}, {Weapon, 7}, {Weapon, 7}, {Unit, 8}, {Unit, 7}};
    // The header announces 99 rows but seven follow, so reading has to stop where the message ends
    // and not at the count. The check for id 0 below would catch a product made from missing
    // bytes.
    Packet list = Packet(msg::ShopList).writeU8(1).writeU32(99).writeU8(255);
    for (const ShopContent& row : rows) {
        list.writeU32(50).writeU32(30).writeString("Box") << std::array<std::uint8_t, 10>{} << row.kind << row.value;
    }
    const ShopCatalogue catalogue = readShopList(list.rewind());
    EXPECT_FALSE(catalogue.find(0));
    ASSERT_TRUE(catalogue.find(50));

    std::vector<std::pair<ContentKind, int>> cells;
    for (const PackCell& cell : packCells(catalogue.find(50)->contents))
        cells.emplace_back(cell.content.kind, cell.count);
    // Units with the same id share a cell even when their rows are apart: unit 7 is in the third
    // and the last row, which gives a count of 2. Equal weapons keep a cell each. The number
    // counts rows, not the value, so 5 gold is still one cell.
    const decltype(cells) expected{{Unit, 2}, {Unit, 1}, {Weapon, 1}, {Weapon, 1}, {Gold, 1}, {Tickets, 1}};
    EXPECT_EQ(cells, expected);
}

TEST(ShopRulesTest, VipProgressStaysOnItsBar) {
    // The goal follows the level, the next threshold follows the total. The bar compares the total
    // with ten times the goal: 2500 / (300 * 10) * 358 = 298.3, cut to 298. A goal of 0 must give
    // an empty bar, not a division by zero, and four billion would overflow 32 bits if it were
    // multiplied first.
    const struct {
        unsigned level;
        std::uint32_t total, goal, nextThreshold, barOf358;
    } cases[] = {{0, 0, 0, 1, 0},
                 {5, 2500, 300, 300, 298},
                 {5, 4'000'000'000, 300, 50000, 358},
                 {12, 600'000, 50000, 50000, 358},
                 {200, 10, 50000, 50000, 358}};
    for (const auto& expected : cases) {
        const VipProgress vip(expected.level, expected.total);
        EXPECT_EQ(std::tuple(vip.goal(), vip.nextThreshold(), vip.wholeShareOf(358)),
                  std::tuple(expected.goal, expected.nextThreshold, expected.barOf358));
    }
    // Unlike wholeShareOf, this keeps the fraction: 181.8 is 60 percent of 303.
    EXPECT_FLOAT_EQ(VipProgress(3, 300).shareOf(303), 181.8f);
}

TEST(ShopRulesTest, AlchemyGradesExcludeTheirBounds) {
    // The values at the edge are still Plain: 196.5 and 239.5 enclose Great, 260.5 and 279.5
    // enclose Perfect.
    for (const float x : {79.5f, 196.5f, 239.5f, 260.5f, 279.5f})
        EXPECT_EQ(gradeAtPointer(x), AlchemyGrade::Plain) << x;
    for (const float x : {197.f, 239.f}) EXPECT_EQ(gradeAtPointer(x), AlchemyGrade::Great) << x;
    for (const float x : {261.f, 279.f}) EXPECT_EQ(gradeAtPointer(x), AlchemyGrade::Perfect) << x;
}

TEST(ShopRulesTest, AlchemyNamesTheFirstObstacle) {
    // The first call has several obstacles at once, and each change removes the one just named,
    // which fixes the order of the checks. At the end 9 does not cover the cost of 10, but exactly
    // 10 does. An empty key means that nothing stands in the way.
    AlchemyState state;
    state.tiers.fill({.cost = 10});
    EXPECT_EQ(alchemyObstacle(state, 4, 7, 0), "lianjinerr");
    state.lianjinLeft = 1;
    EXPECT_EQ(alchemyObstacle(state, 4, 7, 0), "v8kaifang");
    EXPECT_EQ(alchemyObstacle(state, 4, 8, 9), "unit_no_money");
    EXPECT_EQ(alchemyObstacle(state, 4, 8, 10), "");
}

}  // namespace kavo::test
