// Equipment, rune stones and talents.
#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/data/MostOwned.h"
#include "equipment/WeaponMessages.h"
#include "equipment/stones/StoneMessages.h"
#include "equipment/talents/TalentMessages.h"
#include "equipment/talents/TalentPoints.h"
#include "main/CStateMain.h"
#include "main/hub/Hub.h"
#include "main/lobby/CLayerLobby2.h"

namespace kavo::hub {
namespace {

void onWeaponList(CStateMain&, Packet& packet) {
    auto& weapons = g_pMyInfo->weapons;
    // A long list arrives in several messages. Only the first one empties the store, and the later
    // ones add to it.
    if (const bool firstChunk = packet.readBool(); firstChunk) weapons.clear();
    // The count is signed: a negative one announces no records.
    const auto chunk = packet.readList(static_cast<std::size_t>(std::max(packet.readI32(), 0)), readWeapon);
    appendWithRoom(weapons, chunk);
}

void onWeaponChanged(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const serverWeaponInfo weapon = readWeapon(packet);
    // A weapon with a known id is overwritten in place; an unknown one is added while there is
    // room and otherwise dropped.
    if (serverWeaponInfo* held = g_pMyInfo->weaponById(weapon.itemId)) {
        *held = weapon;
    } else if (hasRoom(g_pMyInfo->weapons.size())) {
        g_pMyInfo->weapons.push_back(weapon);
    }
}

void onWeaponCapacity(CStateMain&, Packet& packet) {
    packet >> g_pMyInfo->weaponCapacity;
}

void onStrengthened(CStateMain&, Packet& packet) {
    const StrengthenReply reply = readStrengthenReply(packet);
    if (reply.result != 0) return;
    // Comes before the search for the weapon, so the balance is right even if that weapon is not
    // held here.
    setGold(reply.gold);
    if (serverWeaponInfo* weapon = g_pMyInfo->weaponById(reply.itemId)) {
        weapon->strengthenLevel = reply.level;
        weapon->attr = reply.attr;
    }
}

void onEvolved(CStateMain&, Packet& packet) {
    const EvolveWeaponReply reply = readEvolveWeaponReply(packet);
    if (reply.result != 0) return;
    if (serverWeaponInfo* weapon = g_pMyInfo->weaponById(reply.itemId)) {
        // The stage is worked out from the same experience that is stored beside it, so the two
        // cannot disagree.
        weapon->evolveStage = weaponStageByExp(reply.evolveExp);
        weapon->evolveExp = reply.evolveExp;
        weapon->attr = reply.attr;
    }
    // Erasing can move the remaining weapons in memory, so it has to wait until the pointer to the
    // evolved one is no longer needed.
    for (const std::uint32_t itemId : reply.consumedItems) {
        std::erase_if(g_pMyInfo->weapons, [itemId](const serverWeaponInfo& weapon) { return weapon.itemId == itemId; });
    }
}

void onEquipped(CStateMain&, Packet& packet) {
    const EquipReply reply = readEquipReply(packet);
    if (reply.result != 0) return;
    // Any flag that is set puts on.
    const bool putOn = !reply.takenOff();
    // One pass covers putting on, swapping and taking off. If weapon 7 goes to unit 3 at position
    // 1, where weapon 5 was, 7 gets that owner and position while 5 loses both. When 7 is taken
    // off, only 7 changes, since it has to be both named and worn there.
    for (serverWeaponInfo& weapon : g_pMyInfo->weapons) {
        const bool named = weapon.itemId == reply.itemId;
        const bool wornThere = weapon.ownerUnitId == reply.unitUid && weapon.equipPos == reply.position;
        // Must be tested first: a weapon put on again where it already sits meets the other
        // condition too and would be taken off by it.
        if (named && putOn) {
            weapon.ownerUnitId = reply.unitUid;
            weapon.equipPos = reply.position;
        } else if (wornThere && (named || putOn)) {
            // Owner and position are cleared together, because wornThere compares the two as a
            // pair.
            weapon.ownerUnitId = 0;
            weapon.equipPos = kNotWorn;
        }
    }
}

void onWeaponsSold(CStateMain&, Packet& packet) {
    const std::uint32_t gold = packet.readU32();
    // Tested after the read, since only reading shows whether the bytes were there. A short
    // message leaves the old balance standing.
    if (!packet.wasShort()) setGold(gold);
}

void onDivined(CStateMain&, Packet& packet) {
    const DivineReply reply = readDivineReply(packet);
    if (reply.result == 0) setGold(reply.gold);
}

void onTalents(CStateMain& state, Packet& packet) {
    if (!takeTalentsReply(packet, *g_pMyInfo)) return;
    // The points are counted from g_pMyInfo, so the reply must have been taken in before. Without
    // an open lobby there is no mark to set.
    if (auto* lobby = state.screen<CLayerLobby2>()) lobby->setTianfuNewByTag(unspentTalentPoints(*g_pMyInfo));
}

void onTalentsReset(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    packet >> g_pMyInfo->talentResetFactor;
    // Only the factor is read from this reply, so the money is asked for separately.
    sendRequest(msg::Money);
}

constexpr Route kRoutes[] = {
    {msg::WeaponList, onWeaponList},
    {msg::WeaponChanged, onWeaponChanged},
    {msg::WeaponCapacity, onWeaponCapacity},
    {msg::StrengthenWeapon, onStrengthened},
    {msg::EvolveWeapon, onEvolved},
    {msg::EquipWeapon, onEquipped},
    {msg::SellWeapons, onWeaponsSold},
    {msg::Divine, onDivined},
    {msg::Talents, onTalents},
    {msg::ResetTalents, onTalentsReset},
};

}  // namespace

Routes equipmentRoutes() {
    // The span refers to a table with static storage and so stays valid after the return.
    return kRoutes;
}

}  // namespace kavo::hub
