/*
 * Decodes the server's world-boss packets into the structs of the header. Fields are taken
 * strictly in the order they were sent, so unused ones must still be read or skipped, and a
 * changed order here would shift everything after it.
 */
#include "battle/worldboss/WorldBossMessages.h"

#include <algorithm>

#include "core/net/Packet.h"

namespace kavo {
namespace {

// A text that is never shown comes first.
std::vector<DamageRank> readRanking(Packet& packet) {
    packet.readString();
    // Entries beyond the tenth are left unread, so the ranking has to be the last thing taken from
    // a packet. The braces below guarantee that the name is read before the damage.
    return packet.readList(std::min<std::size_t>(packet.readU32(), kWorldBossRanks), [](Packet& source) {
        return DamageRank{source.readString(), source.readU32()};
    });
}

DamageValue readBlow(Packet& packet) {
    const auto readPart = [&packet] {
        // The limit is applied while the value is still unsigned, so a huge figure cannot turn
        // negative in the cast to int.
        return static_cast<int>(std::min<std::uint32_t>(packet.readU32(), DamageValue::kLargestHit));
    };
    return DamageValue::single({readPart(), readPart()});
}

WorldBossRow readRow(Packet& packet) {
    return {packet.readString(), packet.read<WorldBossRow::Values>()};
}

}  // namespace

WorldBossInfo readWorldBossInfo(Packet& packet) {
    WorldBossInfo info;
    WorldBossStatus& status = info.status;
    packet >> info.state >> status.myDamage;
    packet.skip(sizeof(std::uint32_t)) >> info.cooldownSeconds;
    status.inspireLevel = packet.readU8();
    packet >> info.mapId;
    packet.skip(sizeof(std::uint8_t)) >> status.life >> status.maxLife;
    status.ranking = readRanking(packet.skip(sizeof(std::uint32_t)));
    return info;
}

WorldBossAttack readWorldBossAttack(Packet& packet) {
    WorldBossAttack attack;
    packet >> attack.result;
    for (DamageValue& blow : attack.heroDamage) blow = readBlow(packet);
    packet >> attack.myDamage;
    attack.counterAttack = readBlow(packet);
    return attack;
}

void readWorldBossDamage(Packet& packet, WorldBossStatus& status) {
    packet >> status.life;
    status.ranking = readRanking(packet);
}

WorldBossResult readWorldBossResult(Packet& packet) {
    constexpr std::uint8_t kNotKilled = 1;
    WorldBossResult result;
    // Only the value 1 means that the boss survived; killer then returns an empty name, and
    // otherwise that of the second honours row.
    result.survived = packet.readU8() == kNotKilled;
    result.ranking = packet.readList(packet.readU32(), readRow);
    for (WorldBossRow& row : result.honours) row = readRow(packet);
    return result;
}

}  // namespace kavo
