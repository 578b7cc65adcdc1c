/*
 * Spells out the byte layout of each row type as a list of fields in file order, which TableReader
 * reads from left to right. Rows with strings or counted lists of varying length go through plain
 * calls, field by field. Rows of constant size go through record, which leaves the row and the
 * stream untouched when too few bytes remain. The size given to record is not checked against its
 * fields, so the two must be changed together.
 */
#include "core/data/tables/RowLayouts.h"

namespace kavo {

void readRow(TableReader& in, UnitInfo& row) {
    in(FixedText{row.name, 40}, row.base, row.evolvesInto, row.materialExp, row.evolveExpNeeded, row.pictureId,
       row.activeSkills, row.passiveSkills);
    // The loop reads no count for the lists themselves; their number is what a fresh row already
    // holds.
    for (auto& skills : row.learnableSkills) in(skills);
    in(row.description);
}

void readRow(TableReader& in, LineUp& row) {
    in(row.members, row.bonusPercent, FixedText{row.name, 100}, FixedText{row.description, 200});
}

void readRow(TableReader& in, unitfragment& row) {
    // The name takes 40 of the 56 bytes and the four numbers share the other 16.
    in.record(56, row.id, FixedText{row.name, 40}, row.needed, row.unitId, row.soulValue);
}

void readRow(TableReader& in, Mapdiaoluounit& row) {
    in(row.areaId, FixedText{row.firstName, 40}, Skip{4}, row.shownValue, row.mapId, row.groupId,
       FixedText{row.groupName, 40});
    in(row.actionPoints, row.stamina, row.reward1, row.dropExp, row.crystals, Skip{4}, row.gold, row.badgeValue,
       row.shieldValue, row.kind, row.isBoss, row.battleTime, row.stones);
    // Read only to move the stream past this string; without it, drops would start at the wrong
    // byte.
    std::string unusedText;
    in(row.desc, row.name, row.story, unusedText, row.drops);
}

void readRow(TableReader& in, CombatMap& row) {
    in(row.mapId, row.monsterId, Skip{8}, row.bosses, row.enemies, row.treasures, row.buffs, row.actions);
}

void readRow(TableReader& in, MonsterInfo& row) {
    in(row.id, FixedText{row.name, 40});
    // Only this middle part is all or nothing. A row cut off here keeps the id and name read
    // above.
    in.record(68, row.baseRound, row.resourceId, row.skillId, row.attr, Skip{8}, row.gold, row.level, row.mirrored,
              row.type, Skip{8});
    in(FixedText{row.title, 40}, row.drops);
}

void readRow(TableReader& in, Guaiwutujian& row) {
    in(row.id, FixedText{row.name, 100}, FixedText{row.description, 200});
}

void readRow(TableReader& in, newjingshenlichang& row) {
    in(row.id, Skip{4});
    // The layers are stored by field, not by layer: all counts come first, then all names, texts
    // and conditions. For layers A and B that is count A, count B, name A, name B and so on, so
    // the four loops cannot be merged.
    for (ShieldLayerInfo& layer : row.layers) in(layer.count);
    for (ShieldLayerInfo& layer : row.layers) in(FixedText{layer.name, 40});
    for (ShieldLayerInfo& layer : row.layers) in(layer.text);
    for (ShieldLayerInfo& layer : row.layers) in(layer.conditions);
}

void readRow(TableReader& in, baoxianginfo& row) {
    in(row.kind, row.id, row.visualKind, row.contents);
}

void readRow(TableReader& in, buffinfo& row) {
    in.record(52, row.id, FixedText{row.name, 40}, row.type, row.value);
}

void readRow(TableReader& in, SkillInfo& row) {
    // The 299 bytes are twelve 4-byte fields (48), the two texts (240), two single bytes and 9
    // skipped bytes.
    in.record(299, row.id, FixedText{row.name, 40}, row.grade, row.actionPoints, Skip{4}, row.trigger, row.triggerParam,
              row.chance, row.effect, row.damageKind, row.duration, row.isPercent, row.value, Skip{4}, row.wholeParty,
              row.growth, FixedText{row.description, 200}, row.stealSide, Skip{1});
}

void readRow(TableReader& in, SummonInfo& row) {
    in.record(150, row.id, FixedText{row.name, 40}, row.type, row.energy, row.skillId, FixedText{row.description, 100});
}

void readRow(TableReader& in, WeaponCell& row) {
    in.record(332, row.id, FixedText{row.name, 40}, row.slotType, row.initStrengthen, row.initStage, row.quality,
              row.jobMask, Skip{7}, row.strengthenCost, row.materialExp, row.evolveFactor, row.baseAttr, row.growthAttr,
              Skip{32}, row.stars, FixedText{row.icon, 40}, FixedText{row.explain, 80}, FixedText{row.desc, 40});
}

void readRow(TableReader& in, WeaponTier& row) {
    in.record(148, row.id, FixedText{row.name, 40}, row.members, row.pieceCount, row.bonuses);
}

void readRow(TableReader& in, fuwenshiinfo& row) {
    in.record(264, row.id, FixedText{row.name, 40}, row.kind, row.quality, row.feedExp, row.valuePerLevel,
              FixedText{row.description, 100}, row.chipPrice, FixedText{row.icon, 100});
}

void readRow(TableReader& in, zhanhunziyuaninfo& row) {
    // The list of names varies in length, so this row has no constant size to give to record.
    in(row.id, row.names);
}

void readRow(TableReader& in, ccItemClass& row) {
    // The sum is 4 + 2 + 6 + 40 + 40 + 200 + 200 = 492; kind takes 2 bytes because its enum is
    // based on uint16_t.
    in.record(492, row.id, row.kind, Skip{6}, FixedText{row.name, 40}, FixedText{row.icon, 40},
              FixedText{row.description, 200}, FixedText{row.contents, 200});
}

void readRow(TableReader& in, AwardData& row) {
    // One byte of kind, 48 skipped, 4 of amount and 100 skipped make 153.
    in.record(153, row.kind, Skip{48}, row.amount, Skip{100});
}

void readRow(TableReader& in, dailyTask& row) {
    in.record(112, row.id, FixedText{row.text, 100}, row.target, row.points);
}

// Nine values and 1,600 bytes that the client has no use for, read as one record.
void readRow(TableReader& in, dragon::DragonData& row) {
    in.record(36 + 1600, row.ring, Skip{8}, row.winGiftA, row.winGiftB, row.cityPoints, row.winBonusPercent,
              row.cityGold, row.cityCrystals, Skip{1600});
}

void readRow(TableReader& in, dragon::DgScoreExchange& row) {
    in.record(120, row.id, row.kind, row.itemId, row.count, row.cost, FixedText{row.title, 100});
}

}  // namespace kavo
