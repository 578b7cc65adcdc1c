/*
 * Feeds hand-built binary tables to the loaders and checks that fields come from their own offsets
 * and that damaged tables end in zeros or in no rows. A test joins a record count and its records
 * into a payload; load packs it into a file, opens that as a stream and hands it to one loader,
 * which fills the fixture's own GameTables. Most numbers in a record differ, so a field read from
 * a wrong place shows as a wrong value.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

std::string word(std::uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A record of zeros with some bytes placed at their offsets.
std::string record(std::size_t size, std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    std::string bytes(size, '\0');
    // Overwrites as many bytes as the value has, so the record keeps its size while the field ends
    // within it; beyond the end it would grow.
    for (const auto& [offset, value] : fields) bytes.replace(offset, value.size(), value);
    return bytes;
}

class TableLoading : public testing::Test {
protected:
    void load(decltype(TableFile::load) loader, const std::string& payload) {
        const std::string path = m_folder / "table.bin";
        // The unnamed ofstream is destroyed with this statement, which closes the file before the
        // stream below opens it. A second call overwrites the file but keeps m_tables, so a test
        // can see what a loader does to older rows.
        std::ofstream(path, std::ios::binary) << PackedFile{0, payload}.pack().value();
        File7zStream stream(File7zStream::Mode::ReadPath, path);
        loader(stream, m_tables);
    }

    TempFolder m_folder;
    GameTables m_tables;
};

TEST_F(TableLoading, SkillFieldsLieAtTheirOffsets) {
    const std::string fullName(40, 'n');
    // The name fills bytes 4 to 43 and a single byte follows at 44, so the numbers after it lie at
    // odd offsets. The second record holds just an id; finding 8 there confirms the record size of
    // 299.
    load(LoadSkillInfocfg, word(2) +
                               record(299, {{0, word(7)},
                                            {4, fullName},
                                            {44, "\2"},
                                            {45, word(4)},
                                            {53, word(6)},
                                            {57, word(3)},
                                            {61, word(50)},
                                            {65, word(17)},
                                            {69, word(9)},
                                            {73, word(2)},
                                            {77, word(1)},
                                            {81, word(120)},
                                            {89, word(1)},
                                            {93, word(70000)},
                                            {97, "text"}}) +
                               record(299, {{0, word(8)}}));

    ASSERT_EQ(m_tables.skills.size(), 2u);
    const SkillInfo& skill = m_tables.skills[0];
    EXPECT_EQ(skill.name, fullName) << "a full field has no NUL";
    // The raw numbers in the record stand for enum values: grade 2 is B, effect 17 Poison and
    // damage kind 9 Magic.
    EXPECT_EQ(std::tuple(skill.grade, skill.trigger, skill.effect, skill.damageKind),
              std::tuple(SkillGrade::B, 6, SkillEffect::Poison, DamageKind::Magic));
    EXPECT_THAT((std::array{skill.actionPoints, skill.triggerParam, skill.chance, skill.duration, skill.isPercent,
                            skill.value, skill.wholeParty, skill.growth}),
                ElementsAre(4, 3, 50, 2, 1, 120, 1, 70000));
    EXPECT_EQ(skill.description, "text");
    EXPECT_EQ(m_tables.skills[1].id, 8);
    EXPECT_TRUE(g_vskillinfo.empty()) << "the client's tables are not touched";
}

TEST_F(TableLoading, EquipmentAndMonsterFieldsLieAtTheirOffsets) {
    // Icon, explain and desc start at 172, 212 and 292, which leaves them at most 40, 80 and 40
    // bytes of the 332.
    load(LoadWeaponcfg, word(1) + record(332, {{44, "\2\5\1\3\4"},
                                               {56, word(100)},
                                               {60, word(50)},
                                               {64, word(11)},
                                               {88, word(12)},
                                               {132, word(13)},
                                               {168, word(9)},
                                               {172, "a.png"},
                                               {212, "long"},
                                               {292, "short"}}));
    const WeaponCell& cell = m_tables.weapons.at(0);
    EXPECT_THAT(
        (std::array<std::uint32_t, 11>{cell.wornPosition(), cell.initStrengthen, cell.initStage, cell.quality,
                                       cell.job(), cell.strengthenCost, cell.materialExp, cell.evolveFactor[kHp],
                                       cell.baseAttr[kHp], cell.growthAttr[kMagicDefence], cell.stars}),
        ElementsAre(4, 5, 1, 3, kJobStaff, 100, 50, 11, 12, 13, 9));
    EXPECT_THAT((std::array{cell.icon, cell.explain, cell.desc}), ElementsAre("a.png", "long", "short"));

    load(LoadMonstercfg, word(1) + record(156, {{44, word(3)},
                                                {48, word(77)},
                                                {52, word(90)},
                                                {76, word(6)},
                                                {88, word(25)},
                                                {96, word(1)},
                                                {100, word(4)},
                                                {112, "title"}}));
    const MonsterInfo& monster = m_tables.monsters.at(0);
    EXPECT_THAT((std::array{monster.baseRound, monster.resourceId, monster.skillId, monster.attr[kMagicDefence],
                            monster.gold, monster.mirrored, monster.type}),
                ElementsAre(3, 77, 90, 6, 25, 1, 4));
    EXPECT_EQ(monster.title, "title");
}

TEST_F(TableLoading, AShortTableEndsInZeroRecordsAndReplacesTheOldOne) {
    m_tables.buffs.assign(5, {.id = 99});
    // Five old rows give way to the three that the count announces. The second record is one byte
    // short of 52, so its id 2 is not kept either; the third has no bytes at all.
    load(LoadBuffinfocfg, word(3) + record(52, {{0, word(1)}}) + record(51, {{0, word(2)}}));
    EXPECT_THAT(m_tables.buffs, ElementsAre(testing::Field(&buffinfo::id, 1), testing::Field(&buffinfo::id, 0),
                                            testing::Field(&buffinfo::id, 0)));

    m_tables.handbookLineupsS = {1};
    // A line-up begins with a part of varying length, a member count of 1 and that many ids,
    // before its 324 fixed bytes. Loading it also empties the handbook list filled above.
    load(LoadLineupcfg, word(1) + word(1) + word(10009) + record(324, {{24, "Company"}}));
    EXPECT_THAT(m_tables.lineups.at(0).members, ElementsAre(10009));
    EXPECT_EQ(m_tables.lineups[0].name, "Company");
    EXPECT_TRUE(m_tables.handbookLineupsS.empty());

    // A ring's row is nine values and 1,600 bytes; a row cut short is no row.
    load(LoadDragonData, word(2) + record(1636, {{0, word(3)}}) + record(1000, {{0, word(4)}}));
    EXPECT_THAT(m_tables.dragonRings, ElementsAre(testing::Field(&dragon::DragonData::ring, 3),
                                                  testing::Field(&dragon::DragonData::ring, 0)));
}

TEST_F(TableLoading, AbsurdCountsAndMissingFilesGiveEmptyTables) {
    m_tables.units.resize(1);
    // Unlike a table cut short, one with a count far beyond its data gives no rows at all, not
    // even zeroed ones.
    load(LoadUnitcfg, word(UINT32_MAX) + std::string(500, '\xff'));
    EXPECT_TRUE(m_tables.units.empty());

    // No result is checked after these calls: each loader just has to cope with records full of
    // 0xFF and return.
    for (const TableFile& file : kTableFiles) load(file.load, word(2) + std::string(700, '\xff'));
    loadTablesFrom(m_folder.path(), m_tables);
    EXPECT_TRUE(m_tables.stages.empty());
    EXPECT_TRUE(m_tables.defaultSpeeches.empty());
}

}  // namespace
}  // namespace kavo::test
