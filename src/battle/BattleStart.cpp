/*
 * Reads a granted battle from the server's packet into the globals and clears up after it.
 * RecvGame_Start takes a snapshot, reads the deal and the modifiers straight into the globals, and
 * puts the snapshot back if the packet was short. Each complete start raises g_startsRead, by
 * which a BattleStartLease tells whether the modifiers are still those of its own battle.
 */
#include "battle/BattleStart.h"

#include <algorithm>

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

enum class TileForm { WithEffect, WithoutEffect };

unsigned g_startsRead = 0;

lootinfo readLoot(Packet& packet) {
    // Braces evaluate from left to right, so the kind is read before the value; function arguments
    // would not promise that order.
    return {packet.read<LootKind>(), packet.readU32()};
}

// A rate multiplies whole numbers, so it has to be a number of a sensible size.
float readRate(Packet& packet) {
    constexpr float kHighestRate = 10000;
    const auto rate = packet.read<float>();
    // A NaN fails the comparison and becomes 0, as a negative rate does; 25000 becomes 10000.
    return rate > 0 ? std::min(rate, kHighestRate) : 0;
}

// Returns the map id.
std::uint32_t readDeal(Packet& packet, TileForm form) {
    const std::uint32_t mapId = packet.readU32();
    packet.skip(sizeof(std::uint32_t));
    for (std::uint8_t& card : g_ucCard) packet >> card;
    for (std::uint16_t& number : g_usRandom) packet >> number;
    g_vMonsterLoot = packet.readList(packet.readU32(), readLoot);
    g_vTreasureLoot = packet.readList(packet.readU32(), readLoot);
    g_vCombatActions = packet.readList(packet.readU32(), [form](Packet& source) {
        // The shorter form holds no effect string, so reading one would shift the fields that
        // follow.
        return actioninfo{source.read<TileKind>(), form == TileForm::WithEffect ? source.readString() : std::string(),
                          source.readU32(), readLoot(source)};
    });
    return mapId;
}

void readModifiers(Packet& packet) {
    packet >> g_nCombatAPAdd >> g_nCombatTimeLimit;
    for (float& rate : g_fPlayerEnhanceRate) rate = readRate(packet);
    for (float& rate : g_fPlayerAvoidDamageRate) rate = readRate(packet);
    g_fEnemyEnhanceRate = readRate(packet);
    packet >> g_nBuffEnhanceRate[0] >> g_nBuffEnhanceRate[1] >> g_nPlayerLifeAlarm >> g_nOptimalCardTipMapID;
}

void resetModifiers() {
    g_nCombatAPAdd = 0;
    g_nCombatTimeLimit = 0;
    g_fPlayerEnhanceRate = kNeutralRates;
    g_fPlayerAvoidDamageRate = {};
    g_fEnemyEnhanceRate = 1;
    g_nBuffEnhanceRate = {};
    g_nPlayerLifeAlarm = 0;
    g_nOptimalCardTipMapID = 0;
}

// Every global that a start writes.
struct BattleStartData {
    std::array<std::uint8_t, kDealtCardCount> cards;
    std::array<std::uint16_t, 1001> random;
    std::vector<lootinfo> monsterLoot, treasureLoot;
    std::vector<actioninfo> actions;
    int apAdd;
    std::uint32_t timeLimit;
    AttributeRates playerRates;
    std::array<float, 2> avoidRates;
    float enemyRate;
    std::array<std::uint32_t, 2> buffRates;
    int lifeAlarm, optimalTipMapId;

    static BattleStartData current() {
        // The values are matched to the members by position, so both orders must agree; swapped
        // neighbours of one type would still compile. A further global read by a start needs a
        // member, a place here and a line in restore.
        return {g_ucCard,
                g_usRandom,
                g_vMonsterLoot,
                g_vTreasureLoot,
                g_vCombatActions,
                g_nCombatAPAdd,
                g_nCombatTimeLimit,
                g_fPlayerEnhanceRate,
                g_fPlayerAvoidDamageRate,
                g_fEnemyEnhanceRate,
                g_nBuffEnhanceRate,
                g_nPlayerLifeAlarm,
                g_nOptimalCardTipMapID};
    }
    void restore() const {
        g_ucCard = cards;
        g_usRandom = random;
        g_vMonsterLoot = monsterLoot;
        g_vTreasureLoot = treasureLoot;
        g_vCombatActions = actions;
        g_nCombatAPAdd = apAdd;
        g_nCombatTimeLimit = timeLimit;
        g_fPlayerEnhanceRate = playerRates;
        g_fPlayerAvoidDamageRate = avoidRates;
        g_fEnemyEnhanceRate = enemyRate;
        g_nBuffEnhanceRate = buffRates;
        g_nPlayerLifeAlarm = lifeAlarm;
        g_nOptimalCardTipMapID = optimalTipMapId;
    }
};

}  // namespace

Packet battleStartRequest(std::uint32_t mapId) {
    return Packet(msg::BattleStart).writeU32(mapId);
}

bool RecvGame_Start(Packet& packet) {
    // A cut start puts back what it read over, so that the battle that is running stays as it was.
    const BattleStartData before = BattleStartData::current();
    packet.seek(packet.cursor());
    const int mapId = static_cast<int>(readDeal(packet, TileForm::WithEffect));
    readModifiers(packet);
    if (packet.wasShort()) {
        before.restore();
        return false;
    }
    // Stored only once the start is known to be complete, which is why the snapshot does not hold
    // the map id.
    g_nCombatMapID = mapId;
    ++g_startsRead;
    return true;
}

// Does not raise g_startsRead and leaves the modifiers as they are.
std::uint32_t readOpeningBattleStart(Packet& packet) {
    return readDeal(packet, TileForm::WithoutEffect);
}

void setDispatchorTowerFlag() {
    constexpr int kIdsPerKind = 1'000'000;
    // Integer division leaves the millions: 8500012 gives 8, a dispatch battle, and 10000000 gives
    // 10, which is neither kind. The start must have stored its map id before this runs.
    g_bDispatchCombat = g_nCombatMapID / kIdsPerKind == 8;
    g_bTowerCombat = g_nCombatMapID / kIdsPerKind == 9;
}

// Has to be made after the battle's own start was read; otherwise that start would look newer and
// its modifiers would outlast the battle.
BattleStartLease::BattleStartLease() : m_startNumber(g_startsRead) {}

BattleStartLease::~BattleStartLease() {
    // If the lease was made at 5 and the next floor's start has raised the count to 6, the
    // modifiers stay. The flags below are cleared in either case, so the next battle's flags must
    // be set after this.
    if (m_startNumber == g_startsRead) resetModifiers();
    g_bWorldBossLoaded = false;
    g_bDispatchCombat = false;
    g_bTowerCombat = false;
}

}  // namespace kavo
