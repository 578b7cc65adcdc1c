/*
 * Holds the table formats as plain data: `kFiles` says which lists go into which file, and
 * `kRecords` spells out one row of each named type. Both use the same small field language, and a
 * type named in `kFiles`, or inside another record, refers to a name in `kRecords`. Tables.cpp
 * walks the files to write them and also checks the source lists against the table names. A change
 * to either array therefore changes what is written or accepted, with no other code involved.
 */
#include "packer/tables/TableLayouts.h"

namespace kavo::packer {
namespace {

// The part before the brackets is both the name of the list in the sources and the key by which
// its rows are fetched, so renaming it here makes the old source lists unknown. Tables in one file
// follow each other in the order given: clientmap.bin has the stages first and the combat maps
// after them. Several tables may share a row type, as `resource` does, and a table without a type,
// such as `handbookLineupsS[]`, is a list of bare 32-bit numbers.
constexpr TableFileLayout kFiles[] = {
    {"server/unitserver.bin", "units[]:unit"},
    {"server/clientmap.bin", "stages[]:stage combatMaps[]:combatMap"},
    {"server/clientguaiwu.bin", "monsters[]:monster"},
    {"server/weaponinfocfg.bin", "weapons[]:weapon"},
    {"server/Egginfocfg.bin", "eggs[]:egg"},
    {"server/baoxiangchanchucfg.bin", "chests[]:chest"},
    {"server/zhanhunziyuan.bin", "unitResources[]:resource"},
    {"server/guaiwuziyuan.bin", "monsterResources[]:resource"},
    {"server/skill.bin", "skills[]:skill"},
    {"server/jinengziyuan.bin", "skillResources[]:resource"},
    {"server/daojuziyuan.bin", "objectResources[]:resource"},
    {"server/buffinfo.bin", "buffs[]:buff"},
    {"server/fuwenshiinfo.bin", "stones[]:stone"},
    {"server/map_res.bin", "mapResources[]:resource"},
    {"server/speeker.bin", "monsterSpeeches[]:resource mapSpeeches[]:resource defaultSpeeches[]:resource"},
    {"server/award.bin", "awards[]:award"},
    {"server/lineup.bin", "lineups[]:lineup handbookLineupsS[] handbookLineupsA[]"},
    {"server/luckylineup.bin", "luckyLineups[]:lineup"},
    {"server/weapontier.bin", "weaponSets[]:weaponSet"},
    {"server/unitfragment.bin", "fragments[]:fragment"},
    {"server/shenmishangdian.bin", "mysteryShop[]:mysteryOffer"},
    {"server/guandiduihua.bin", "bossTalks[]:resource"},
    {"server/jingshen.bin", "shields[]:shield"},
    {"server/itemclass.bin", "items[]:item"},
    {"server/compound.bin", "forgeRecipes[]:forgeRecipe"},
    {"server/dragonfield.bin", "dragonField[]:dragonNode"},
    {"server/dragondata.bin", "dragonRings[]:dragonRing"},
    {"server/dragonbaoxiangreward.bin", "dragonBoxes[]:dragonBox"},
    {"server/dragonscore.bin", "dragonExchanges[]:dragonExchange"},
    {"server/dragondayrankreward.bin", "dragonDayRewards[]:dayReward"},
    {"server/dragonweekrankreward.bin", "dragonWeekRewards[]:weekReward"},
    {"server/meiriqiandao.bin", "signInDays[]:signInDay"},
    {"server/inviteuser.bin", "invitePacks[]:invitePack"},
    {"server/dailytask.bin", "dailyTasks[]:dailyTask"},
    {"server/tujianreward.bin", "handbookRewards[]:handbookReward"},
    {"assets/guaiwutujian.bin", "monsterHandbook[]:handbookEntry"},
};

// Order and width of the fields are the format, so a field that is dropped must leave as many
// padding bytes behind. For `award` that is 1 byte for `kind`, 48 zeros, 4 for `amount` and 100
// zeros, 153 in all. The key need not come first, as `unit` and `chest` show, and a record without
// "*", such as `lineup` or `drop`, has no unique field. Where a layout runs over several literals,
// each one but the last ends in a space; without it "8" and "evolvesInto" would join into one
// word.
constexpr RecordLayout kRecords[] = {
    {"unit",
     "name:text40 *id levelCap:u8 job:u8 cardKind:u8 quality:u8 attr[6]:growingValue 48 cardType sellPrice 8 "
     "evolvesInto materialExp evolveExpNeeded pictureId activeSkills[]:skillChance passiveSkills[]:skillChance "
     "learnableSkills[6][]:learnable description:string"},
    {"growingValue", "value growth"},
    {"skillChance", "skillId chance"},
    {"learnable", "skillId chance 4"},
    {"lineup", "members[] bonusPercent[6] name:text100 description:text200"},
    {"fragment", "*id name:text40 needed unitId soulValue"},

    {"stage",
     "areaId firstName:text40 4 shownValue *mapId groupId groupName:text40 actionPoints stamina reward1 dropExp "
     "crystals 4 gold shieldId shieldValue kind isBoss battleTime stones desc:string name:string story:string 1 "
     "drops[]:drop"},
    {"drop", "id kind count chance"},
    {"combatMap",
     "*mapId monsterId 8 bosses[]:placement enemies[]:placement treasures[]:placement buffs[]:placement "
     "actions[]:placement"},
    {"placement", "id column row"},
    {"monster",
     "*id name:text40 baseRound resourceId skillId attr[6] 8 gold level mirrored type 8 title:text40 drops[]:drop"},
    {"handbookEntry", "*id name:text100 description:text200"},
    {"shield", "*id 4 counts[7] names[7]:text40 texts[7]:string conditions[7][]:condition"},
    {"condition", "subject level"},
    {"chest", "kind *id visualKind contents[]:drop"},
    {"buff", "*id name:text40 type value"},
    {"skill",
     "*id name:text40 grade:u8 actionPoints 4 trigger triggerParam chance effect damageKind duration isPercent value 4 "
     "wholeParty growth description:text200 2"},
    {"resource", "*id names[]:string"},

    {"weapon",
     "*id name:text40 slotType:u8 initStrengthen:u8 initStage:u8 quality:u8 jobMask:u8 7 strengthenCost materialExp "
     "evolveFactor[6] baseAttr[6] growthAttr[6] 32 stars icon:text40 explain:text80 desc:text40"},
    {"weaponSet", "*id name:text40 members[4] 4 bonuses[3][7]"},
    {"forgeRecipe", "*materialCellId pieces blueprintClassId blueprintCount resultCellId"},
    {"stone", "*id name:text40 kind quality feedExp valuePerLevel description:text100 chipPrice icon:text100"},

    {"item", "*id kind:u16 6 name:text40 icon:text40 description:text200 contents:text200"},
    {"award", "kind:u8 48 amount 100"},
    {"signInDay",
     "*day gold goldCount crystals crystalCount unitId unitCount weaponId weaponCount vipLevel itemId itemCount "
     "fragmentId fragmentCount"},
    {"invitePack", "*id playersNeeded packItemId"},
    {"dailyTask", "*id text:text100 target points"},

    {"dragonRing", "*ring 8 winGiftA winGiftB cityPoints winBonusPercent cityGold cityCrystals 1600"},
    {"dragonBox", "boxId points gold crystals weaponId unitId unitCount 4"},
    {"dragonExchange", "*id kind itemId count cost title:text100"},
    {"dayReward", "*lowestRank highestRank skillStones gift gold crystals"},
    {"weekReward", "*lowestRank highestRank skillStones gift gold crystals 4"},

    // Nothing reads the fields of these.
    {"egg", "16"},
    {"mysteryOffer", "34"},
    {"dragonNode", "20"},
    {"handbookReward", "24"},
};

}  // namespace

// The views point into constant arrays, so they stay valid for the whole run.
std::span<const TableFileLayout> tableFileLayouts() {
    return kFiles;
}

std::span<const RecordLayout> recordLayouts() {
    return kRecords;
}

}  // namespace kavo::packer
