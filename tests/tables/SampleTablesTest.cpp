// Reads the sample tables with the client's loaders and checks that they hang together.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "core/data/File7zStream.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/TableFiles.h"

namespace kavo::test {
namespace {

class SampleTables : public testing::Test {
protected:
    void SetUp() override { loadTablesFrom(KAVO_PACK_SERVER, g_tables); }
    // The tables are global, so they are emptied for whatever test runs next in this process.
    void TearDown() override { g_tables = {}; }
};

bool exists(const itemlootinfo& drop) {
    if (drop.kind == DropKind::Unit) return GetUnitInfoByid(drop.id);
    if (drop.kind == DropKind::Equipment) return GetWeaponCellByid(drop.id);
    // Fragments come back as a row rather than a pointer to test, so a hit is recognised by its
    // id.
    return getFragByid(drop.id).id == drop.id;
}

// Checks one map: what stands on it exists in the tables, no two things share a cell, and
// everything lies well before the first boss.
void expectPlayableRoad(const CombatMap& map) {
    SCOPED_TRACE(map.mapId);
    // Leaves this function when there is no boss, as bosses[0] is read below; the caller still
    // goes on with its next map.
    ASSERT_FALSE(map.bosses.empty());
    EXPECT_TRUE(GetMonsterInfoByid(map.monsterId));
    EXPECT_TRUE(GetMonsterInfoByid(map.bosses[0].id));
    for (const MapPlacement& enemy : map.enemies) EXPECT_TRUE(GetMonsterInfoByid(enemy.id));
    for (const MapPlacement& chest : map.treasures) EXPECT_TRUE(GetChestByid(chest.id));
    for (const MapPlacement& buff : map.buffs) EXPECT_TRUE(GetBuffByid(buff.id));

    // Columns that must lie between anything on the road and the first boss: with the boss in
    // column 20, nothing may stand beyond column 14.
    constexpr int kOpeningWalk = 6;
    std::set<std::pair<int, int>> cells;
    for (const auto* list : {&map.enemies, &map.treasures, &map.buffs, &map.actions}) {
        for (const MapPlacement& thing : *list) {
            // emplace() reports false for a cell already taken, and the set spans all four lists,
            // so a chest on an enemy's cell is caught too.
            EXPECT_TRUE(cells.emplace(thing.column, thing.row).second) << "two things share a cell";
            EXPECT_LE(thing.column + kOpeningWalk, map.bosses[0].column);
            // Enemies are left out here because they are looked up as monsters above; the other
            // things need a board picture.
            if (list != &map.enemies) {
                EXPECT_TRUE(getUnitResource(thing.id, FigureKind::BoardObject));
            }
        }
    }
}

// Loads each file into tables of its own, apart from the global ones. A loader that reads too much
// should spoil the stream, and one that reads too little leaves bytes over, so both checks are
// needed.
TEST(SampleTableFiles, TheLoadersTakeExactlyWhatThePackerWrote) {
    GameTables tables;
    for (const TableFile& file : kTableFiles) {
        File7zStream stream(File7zStream::Mode::ReadPath, KAVO_PACK_SERVER "/" + std::string(file.name), true);
        file.load(stream, tables);
        EXPECT_TRUE(stream.good()) << file.name;
        EXPECT_EQ(stream.remaining(), 0u) << file.name;
    }

    // Spot checks of single values. Two fields of the same size read in the wrong order would
    // still use up the file exactly, and only known contents show that.
    const UnitInfo* hero = tables.unit(20004);
    ASSERT_TRUE(hero);
    EXPECT_EQ(std::tuple(hero->name, hero->base.job, hero->base.quality, hero->evolvesInto),
              std::tuple("Grey Fang", kJobSword, kQualityB, 20007));
    EXPECT_EQ(tables.unit(49005)->base.cardType, CardType::Gold);
    EXPECT_EQ(tables.shields.at(1).layers[1].conditions.at(0).subject, kJobArrow);
    EXPECT_EQ(tables.dragonRings.at(5).ring, 5u);
}

TEST_F(SampleTables, EveryReferenceLeadsSomewhere) {
    for (const UnitInfo& unit : g_vUnitInfo) {
        SCOPED_TRACE(unit.name);
        EXPECT_TRUE(getUnitResource(unit.pictureId, FigureKind::Hero));
        // An id of 0 stands for no reference and passes; the same goes for a monster's skill and a
        // stage's badge below. A line-up has no such exception, so each of its members must be a
        // real unit.
        EXPECT_TRUE(!unit.evolvesInto || GetUnitInfoByid(unit.evolvesInto));
        for (const Skill_Random& skill : unit.activeSkills) EXPECT_TRUE(getSkillResource(skill.skillId));
        for (const Skill_Random& skill : unit.passiveSkills) EXPECT_TRUE(getSkillResource(skill.skillId));
    }
    for (const MonsterInfo& monster : g_vMonsterInfo) {
        EXPECT_TRUE(getUnitResource(monster.id, FigureKind::Monster)) << monster.id;
        EXPECT_TRUE(!monster.skillId || GetSkillById(monster.skillId)) << monster.id;
    }
    for (const LineUp& lineup : g_vlineup) {
        for (const std::uint32_t member : lineup.members) EXPECT_TRUE(GetUnitInfoByid(member)) << lineup.name;
    }
    for (const ccCompound& recipe : g_vitemcomposeinfo) {
        EXPECT_TRUE(GetWeaponCellByid(recipe.resultCellId) && GetItemBagsCellByid(recipe.blueprintClassId));
    }
    for (const Mapdiaoluounit& stage : g_vMapLoot) {
        // A stage needs both a combat map and a map resource under the same id.
        EXPECT_TRUE(GetCombatMapByMapId(stage.mapId) && getMapResource(stage.mapId)) << stage.mapId;
        EXPECT_TRUE(!stage.badgeValue || getJingshenlichangByid(stage.badgeValue)) << stage.mapId;
        for (const itemlootinfo& drop : stage.drops) EXPECT_TRUE(exists(drop)) << stage.mapId;
    }
    for (const CombatMap& map : g_vCombatMap) expectPlayableRoad(map);
}

TEST_F(SampleTables, EveryNamedFileIsInThePack) {
    const auto expectFile = [](const std::string& folder, const std::string& name, const std::string& suffix) {
        const std::string path = KAVO_PACK_ASSETS "/" + folder + '/' + name + suffix;
        // An empty name means that the row uses no such file, and passes.
        EXPECT_TRUE(name.empty() || std::filesystem::exists(path)) << path;
    };
    // An armature lies in a folder of its own name: "spark" under "effects" is looked for at
    // effects/spark/spark.kro.
    const auto expectArmature = [&](const std::string& folder, const std::string& name) {
        expectFile(folder + '/' + name, name, ".kro");
    };

    // Units, monsters and board objects share one layout of numbered names, so one loop serves all
    // three tables. The numbers below must follow that layout: a shifted column would look for its
    // files in the wrong folder.
    for (const ResourceTable* table : {&g_vzhanhunziyuaninfo, &g_vguaiwuziyuaninfo, &g_vdaojuziyuaninfo}) {
        for (const zhanhunziyuaninfo& figure : *table) {
            expectArmature("units", figure.name(0));
            expectFile("icons", figure.name(1), ".png");
            expectFile("cutin", figure.name(2), ".png");
            for (int i = 4; i <= 18; ++i) expectArmature("effects", figure.name(i));
            // Names of music carry their own suffix, so none is added; the same holds for the
            // weapon and item icons below, but not for the stone icons.
            for (int i = 19; i <= 28; ++i) expectFile("music", figure.name(i), "");
        }
    }
    for (const zhanhunziyuaninfo& skill : g_vjinengziyuaninfo) {
        expectFile("skillpic", skill.name(0), ".png");
        expectFile("skillname", skill.name(1), ".png");
        expectFile("cutin", skill.name(2), ".png");
        for (int i = 3; i <= 8; ++i) expectArmature("effects", skill.name(i));
        for (int i = 9; i <= 13; ++i) expectFile("music", skill.name(i), "");
    }
    for (const zhanhunziyuaninfo& map : g_vdituziyuaninfo) {
        expectFile("maplogo", map.name(0), ".png");
        for (int i = 2; i <= 9; ++i) expectFile("mapres", map.name(i), ".png");
    }
    for (const WeaponCell& weapon : g_vWeaponCell) expectFile("weaponicon", weapon.icon, "");
    for (const ccItemClass& item : g_vitembaginfo) expectFile("itemicon", item.icon, "");
    for (const fuwenshiinfo& stone : g_vfuwenshiinfo) expectFile("stoneicon", stone.icon, ".png");
}

TEST_F(SampleTables, TheIdsThatTheGameNamesExist) {
    for (const int id : {10009, 20014, 30017, 40013, 10004, 20003, 30003, 40005}) {
        ASSERT_TRUE(GetUnitInfoByid(id)) << id;
        // The leading digit of these ids is the job plus one: 10009 / 10000 - 1 gives job 0, and
        // 40005 gives job 3.
        EXPECT_EQ(GetUnitInfoByid(id)->base.job, id / 10000 - 1);
    }
    for (const int id : {90030, 90032, 90045, 90046, 90048, 90049, 90050, 90052, 90155})
        EXPECT_TRUE(GetSkillById(id)) << id;
    for (const int id : {59996, 59999, 149984, 149989, 149994, 149999}) EXPECT_TRUE(GetMonsterInfoByid(id)) << id;
    for (const int id : {7, 8, 9, 1001, 1015, 2020, 3035, 13035, 7030007, 8034105, 9009010, 10001013, 10002005}) {
        EXPECT_TRUE(GetDituName(id)) << id;
    }
}

TEST_F(SampleTables, EverySkillEffectOccursAndItsDescriptionIsFilledIn) {
    // Takes the effects as numbered without gaps from 0 to BlockEnemy. An effect added after that
    // one is not covered until this bound moves.
    for (int effect = 0; effect <= static_cast<int>(SkillEffect::BlockEnemy); ++effect) {
        EXPECT_TRUE(findRow(g_vskillinfo, &SkillInfo::effect, SkillEffect{effect})) << effect;
    }
    for (const SkillInfo& skill : g_vskillinfo) {
        // Finds what a badly filled description leaves behind: a raw %d or %%, two spaces in a
        // row, or a percent sign with no number before it, as in "raises attack by %".
        EXPECT_THAT(GetSkillDescriptionById(skill.id), testing::Not(testing::ContainsRegex("%[d%]|  | %|^%")))
            << skill.id;
    }
}

// Walks the story as a player would, from map 1001 on, adding up the experience of each stage.
TEST_F(SampleTables, TheStoryHasNoGapsAndKeepsThePlayerAtItsLevel) {
    std::uint32_t exp = 0;
    std::uint32_t mapId = 1001;
    while (const Mapdiaoluounit* stage = GetDituName(mapId)) {
        // The reward is added only after this check, so the level is the one a player has on
        // arrival, with each earlier stage played once.
        EXPECT_NEAR(ExpToLevel(exp), stage->shownValue, 7) << mapId;
        EXPECT_EQ(stage->isBoss != 0, GetMaxMapidByBigMap(mapId) == mapId) << mapId;
        exp += stage->reward1;
        // A boss ends its chapter: after a boss at 3035 comes (3 + 1) * 1000 + 1 = 4001, after any
        // other stage simply the next id.
        mapId = stage->isBoss ? (mapId / 1000 + 1) * 1000 + 1 : mapId + 1;
    }
    // The walk stops at the first id without a stage. A gap at 3010 would leave 3010 here, while
    // 14001 means that chapters 1 to 13 were walked to their bosses.
    EXPECT_EQ(mapId, 14001u);
}

}  // namespace
}  // namespace kavo::test
