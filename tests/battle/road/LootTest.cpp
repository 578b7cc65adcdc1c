/*
 * Checks how loot is pictured and listed, from a single look up to the panel of a running battle.
 * lookOf turns a kind and an id into two picture names with the help of the tables, LootStrip
 * lines up icons on the screen, and the panel groups what the chests of a laid-out road have
 * given. The loot for that road is set in enterRoad's callback, because the fixture empties the
 * lists just before it runs.
 */
#include "RoadFixture.h"
#include "battle/road/LootLook.h"
#include "battle/road/LootStrip.h"
#include "render/TextureCache.h"

namespace kavo::test {
namespace {

using LootTest = RoadFixture;

TEST_F(LootTest, EquipmentIsPicturedByPlaceQualityAndJob) {
    // A picture's name joins letters for the place and the quality with a word for the job. Shoes
    // of quality 3 and mask 4 give i, a and staff. Mask 0 is pictured like mask 1, with a shield,
    // and mask 3, which has two bits set, gets no job word.
    const struct {
        SlotType slot;
        std::uint8_t quality, jobMask;
        std::string picture, icon;
    } cases[] = {
        {SlotType::Arms, 1, 0, "b_c_shield", "weapon2_c"}, {SlotType::Arms, 2, 3, "b_b", "weapon_b"},
        {SlotType::Arms, 4, 8, "b_s_arrow", "weapon1"},    {SlotType::Clothes, 4, 2, "g_s_sword", "clothes_s"},
        {SlotType::Shoes, 3, 4, "i_a_staff", "shoes_a"},   {SlotType::Trousers, 1, 1, "h_c_shield", "ring_c"},
    };
    for (const auto& [slot, quality, jobMask, picture, icon] : cases) {
        g_tables.weapons = {{.id = 1, .slotType = slot, .quality = quality, .jobMask = jobMask}};
        const LootLook look = lookOf({LootKind::Equipment, 1}).value();
        EXPECT_EQ(look.picture, "etc/zhuangbei/battle_obtain_" + picture + ".png");
        EXPECT_EQ(look.icon, "etc/zhuangbei/battle_obtain_props_" + icon + ".png");
    }

    // A quality of 5, a slot of 4 and an id that is not in the table end at the same general
    // picture.
    g_tables.weapons = {{.id = 1, .quality = 5}, {.id = 2, .slotType = SlotType{4}, .quality = 1}};
    for (const std::uint32_t id : {1, 2, 3})
        EXPECT_EQ(lookOf({LootKind::Equipment, id})->picture, "combat/battle_obtain_b.png");
    EXPECT_EQ(lookOf({LootKind::Unit, 3})->picture, "combat/battle_obtain_d.png");
}

TEST_F(LootTest, ThePackPicturesEveryUnitAndEveryPieceOfEquipment) {
    const auto load = [](lootinfo loot) {
        const LootLook look = lookOf(loot).value();
        EXPECT_TRUE(TextureCache::instance().addImage(look.picture) && TextureCache::instance().addImage(look.icon));
    };
    // These tables are not replaced by rows of the test, so a row whose picture or icon cannot be
    // loaded fails here.
    for (const UnitInfo& unit : g_vUnitInfo) load({LootKind::Unit, unit.base.unitId});
    for (const WeaponCell& weapon : g_vWeaponCell) load({LootKind::Equipment, weapon.id});
}

TEST_F(LootTest, TheStripFillsFromTheRightAndKeepsTheEightNewestOnceItOverflows) {
    LootStrip& strip = *show(makeRef<LootStrip>());
    const auto icon = [](int number) { return "combat/a_" + std::to_string(number) + ".png"; };
    // Turns an x into a place number. Places lie 27 apart from x 156, so 372 is place 8, where the
    // first icon goes.
    const auto placeOf = [&](int number) { return (centerOf(picture(icon(number))).x - 156) / 27; };

    for (int number = 0; number < 9; ++number) {
        const float announced = strip.nextPlace().x;
        strip.add(icon(number));
        EXPECT_EQ(placeOf(number), 8 - number);
        EXPECT_EQ(centerOf(picture(icon(number))).x, announced);
    }
    EXPECT_FALSE(sees(picture("combat/battle_get_little.png")));

    strip.add(icon(9));
    EXPECT_TRUE(sees(picture("combat/battle_get_little.png")));
    EXPECT_EQ(placeOf(9), 0);
    // Icons 2 to 9 now hold places 7 down to 0, and icon 1 has gone.
    EXPECT_EQ(placeOf(2), 7);
    EXPECT_FALSE(sees(picture(icon(1))));
}

TEST_F(LootTest, ThePanelCountsTheGroupsInTheOrderInWhichTheyWereFound) {
    const std::vector<lootinfo> loot = {{LootKind::Equipment, 51001}, {LootKind::Unit, 1},
                                        {LootKind::SkillStone, 17},   {LootKind::Equipment, 1},
                                        {LootKind::Mushroom, 9},      {LootKind::SkillStone, 6}};
    CombatMap road;
    for (int column = 1; column <= std::ssize(loot); ++column) road.treasures.push_back({kGrandChest, column, 5});
    enterRoad(road, kMoveThreeForward, [&] { g_vTreasureLoot = loot; });
    walk();
    walk();
    tap(picture("combat/battle_get_moreoptions.png"));
    tap(picture("combat/battle_get_viewitem.png"));
    screenshot("battle_road_loot");

    // Entries stand two to a row, by the first find of their group. Skill stones add up their
    // numbers, 17 and 6 making 23, while the mushroom with number 9 counts as one.
    const struct {
        std::string name;
        Point offset;
        std::string count;
    } entries[] = {{"weapon", {0, 0}, "2"},
                   {"fightingspirit", {140, 0}, "1"},
                   {"skillsstone", {0, -76}, "23"},
                   {"medicinalliquid", {140, -76}, "1"}};
    for (const auto& [name, offset, number] : entries) {
        const Node& entry = *waitFor(picture("combat/battle_get_" + name + ".png")).getParent();
        EXPECT_EQ(entry.getPosition(), offset) << name;
        EXPECT_TRUE(sees(text(number).in(entry))) << name;
    }
}

}  // namespace
}  // namespace kavo::test
