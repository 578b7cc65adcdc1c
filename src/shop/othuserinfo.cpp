/*
 * Reads another player's data from a reply and works out the values that the units fight with. It
 * also keeps the names a screen has asked for, so that a reply is passed on only to a screen that
 * is waiting for that player. Each request adds a name and each matching answer takes one away.
 */
#include "shop/othuserinfo.h"

#include <algorithm>

#include "core/data/AttributeSources.h"
#include "core/data/tables/FindRow.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/stones/StoneInfo.h"
#include "roster/LineupBonus.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

StoneBonuses bonusesOf(const std::vector<stonealone>& stones) {
    std::vector<StoneInfo> worn;
    worn.reserve(stones.size());
    for (const stonealone& stone : stones) {
        // The reply has no slot for a stone, so each gets slot 1; its pos is used as the kind.
        worn.push_back({.kind = stone.pos, .quality = stone.quality, .slot = 1, .exp = stone.exp});
    }
    return wornStoneBonuses(worn);
}

void raiseByPercent(UnitInfoBase& unit, const Attributes& percent) {
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        // Multiplies before dividing, so that whole percentages are not lost; the fraction is
        // dropped. A value of 250 raised by 15 becomes 28750 / 100 = 287.
        if (percent[i] != 0) unit.attr[i].value = unit.attr[i].value * (100 + percent[i]) / 100;
    }
}

stonealone readLoneStone(Packet& packet) {
    // Braces make the reads run from left to right, which the arguments of an ordinary call would
    // not guarantee.
    return {packet.readU8(), packet.readU8(), packet.readU32()};
}

}  // namespace

// Changes the units in place, so a second call would add everything again. An own value of 200
// with 10 percent, an item of 30, stones of 5 and a team gain of 10 ends at 220 + 45 = 265: the
// percentage does not raise the additions.
void othuserinfo::setUnitFinalpram() {
    const auto percentages = lineupPercentages(units);
    const StoneBonuses stoneBonuses = bonusesOf(stones);

    for (ObjectUnitInfo& unit : units) {
        // Team slots count from 1 and the percentages from 0. Units outside the team skip this
        // step but still get the additions below.
        if (unit.inTeam()) raiseByPercent(unit.base, percentages[unit.teamSlot - 1]);
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            std::uint32_t& value = unit.base.attr[i].value;
            for (const serverWeaponInfo& item : equips) {
                if (item.ownerUnitId == unit.uid) value += item.attr[i];
            }
            // Stone bonuses have an order of their own, so the table translates the attribute
            // index.
            value += stoneBonuses[kAttributeSources[i].stone] + teamAdd[i];
        }
        unit.base.critical += stoneBonuses[kStoneCritical] + teamAdd.back();
    }
}

const serverWeaponInfo* othuserinfo::GetWeaponCellByUnitPos(std::uint32_t unitId, std::uint8_t pos) const {
    return findRow(equips,
                   [=](const serverWeaponInfo& item) { return item.ownerUnitId == unitId && item.equipPos == pos; });
}

Packet otherPlayerRequest(std::string_view name) {
    return Packet(msg::OtherPlayer).writeString(name);
}

othuserinfo readOtherPlayer(Packet& packet) {
    othuserinfo player;
    packet >> player.name >> player.headIcon >> player.extraByte1 >> player.extraByte2;
    packet >> player.exp >> player.extraWord >> player.teamAdd;
    // Each list follows its own count byte. The order of these reads is the order of the reply and
    // must not change.
    player.stones = packet.readList(packet.readU8(), readLoneStone);
    player.units = packet.readList<ObjectUnitInfo>(packet.readU8());
    player.equips = packet.readList(packet.readU8(), readWeapon);
    packet >> player.shownValue1 >> player.shownValue2 >> player.lastMapId;
    player.setUnitFinalpram();
    return player;
}

void AskedPlayers::ask(std::string_view name) {
    m_names.emplace_back(name);
    sendWithCircle(otherPlayerRequest(name));
}

void AskedPlayers::askQuietly(std::string_view name) {
    m_names.emplace_back(name);
    g_pNetMsgHandler->SendMsg(otherPlayerRequest(name));
}

bool AskedPlayers::take(const othuserinfo& player) {
    const auto asked = std::ranges::find(m_names, player.name);
    if (asked == m_names.end()) return false;
    // Removes a single entry, so a name asked for twice waits for two answers.
    m_names.erase(asked);
    return true;
}

std::optional<othuserinfo> AskedPlayers::answer(Packet& reply) {
    othuserinfo player = readOtherPlayer(reply);
    // The packet has been read by now even if the answer is not for this screen, and the busy
    // circle then stays.
    if (!take(player)) return std::nullopt;
    circlescene::hidecircle();
    return player;
}

}  // namespace kavo
