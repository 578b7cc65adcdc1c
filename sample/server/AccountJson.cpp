/*
 * Names the saved fields of an account and of the records in it, once for both directions: the
 * `Archive` handed in decides whether a line writes or reads. `to_json` and `from_json` start at
 * `transferFields`, which reaches the `describe` functions for the records held in lists. The
 * quoted names are the file format, independent of the member names, so changing one makes the
 * value in existing files go unread.
 */
#include "server/AccountJson.h"

#include <nlohmann/json.hpp>

namespace kavo::server {

void describe(Archive& archive, GrowingValue& attribute) {
    archive("value", attribute.value)("growth", attribute.growth);
}

// The fields of `base` lie flat beside those of the unit, so a name may be used only once across
// both; "levelCap" is `base.level`.
void describe(Archive& archive, ObjectUnitInfo& unit) {
    archive("uid", unit.uid)("exp", unit.exp)("evolveExp", unit.evolveExp)("teamSlot", unit.teamSlot);
    archive("activeSkill", unit.skillId)("passiveSkill", unit.skillId2);
    UnitInfoBase& base = unit.base;
    archive("unitId", base.unitId)("levelCap", base.level)("job", base.job)("quality", base.quality);
    archive("attributes", base.attr)("critical", base.critical)("strengthen", base.strengthen)("advance", base.advance);
    archive("cardKind", base.cardKind)("cardType", base.cardType);
    archive("wakeSeconds", base.wakeSeconds)("sellPrice", base.sellPrice);
}

void describe(Archive& archive, serverWeaponInfo& weapon) {
    archive("id", weapon.itemId)("cellId", weapon.cellId)("owner", weapon.ownerUnitId)("position", weapon.equipPos);
    archive("level", weapon.strengthenLevel)("stage", weapon.evolveStage)("evolveExp", weapon.evolveExp);
    archive("attributes", weapon.attr);
}

void describe(Archive& archive, StoneInfo& stone) {
    archive("id", stone.id)("kind", stone.kind)("quality", stone.quality)("slot", stone.slot)("exp", stone.exp);
}

void describe(Archive& archive, ccItemInstance& item) {
    archive("id", item.id)("classId", item.classId)("count", item.count);
}

void describe(Archive& archive, mailType& reward) {
    archive("kind", reward.kind)("id", reward.id)("count", reward.count);
}

void describe(Archive& archive, ccMailInstance& mail) {
    archive("id", mail.id)("read", mail.read)("date", mail.date)("summary", mail.summary)("body", mail.body);
    archive("rewards", mail.rewards);
}

namespace {

// Maps become lists of pairs: three stars on map 101 are saved as [{"key": 101, "value": 3}]. A
// field that the file lacks keeps its value, in a fresh account the default, such as 1 for
// `talentResetFactor`.
void transferFields(Archive archive, Account& a) {
    archive("name", a.name)("headIcon", a.headIcon)("exp", a.exp)("lastId", a.lastId);
    archive("openingStep", a.openingStep)("finishedGuides", a.finishedGuides)("mapStars", a.mapStars);
    archive("gold", a.gold)("crystals", a.crystals)("skillStones", a.skillStones)("summonTickets", a.summonTickets);
    archive("souls", a.souls)("crystalsSpent", a.crystalsSpent)("rechargeTotal", a.rechargeTotal)("vip", a.vipLevel);
    archive("stamina", a.stamina)("staminaCountedAt", a.staminaCountedAt)("staminaPurchases", a.staminaPurchases);
    archive("units", a.units)("soulCapacity", a.soulCapacity)("teams", a.teams)("currentTeam", a.currentTeam);
    archive("partners", a.partners)("fragments", a.fragments);
    archive("weapons", a.weapons)("talentLevels", a.talentLevels)("talentResetFactor", a.talentResetFactor);
    archive("stones", a.stones)("stoneChips", a.stoneChips);
    archive("divinationPosition", a.divinationPosition)("freeDivinationsUsed", a.freeDivinationsUsed);
    archive("items", a.items)("itemCounts", a.itemCounts)("mails", a.mails);
    archive("collectedUnits", a.collectedUnits)("collectedWeapons", a.collectedWeapons);
}

}  // namespace

void to_json(nlohmann::json& node, const Account& account) {
    Account copy = account;  // One description serves both directions, so it takes the fields as changeable.
    transferFields(Archive::savingTo(node), copy);
    copy.features.save(node["features"]);
}

void from_json(const nlohmann::json& node, Account& account) {
    transferFields(Archive::loadingFrom(node), account);
    // Unlike the fields above, "features" must be present: `at` throws without it, and
    // `AccountStore::load` then takes the whole file as damaged.
    account.features.load(node.at("features"));
    // The value indexes `teams`, so one from the file that is out of range falls back to the first
    // team.
    if (account.currentTeam >= kSavedTeams) account.currentTeam = 0;
}

}  // namespace kavo::server
