// What the server deals when it grants a battle, kept in globals from its reply until the battle screen is gone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/tables/Attributes.h"

namespace kavo {

class Packet;

enum class LootKind : std::uint8_t { Unit, Equipment, Gold, ActionPoints, Mushroom, SkillStone, Nothing = 255 };

// What an enemy drops or a chest holds.
struct lootinfo {
    LootKind kind = LootKind::Nothing;
    std::uint32_t value = 0;  // a table id or an amount
};

enum class TileKind : std::uint8_t { Trap, MagicTrap, Heal, Ambush, Treasure, Pause, Nothing = 255 };

// What stepping on a trigger tile does.
struct actioninfo {
    TileKind kind = TileKind::Nothing;
    std::string effect;
    std::uint32_t value = 0;  // a percentage of the party's starting life, or the monster of an ambush
    lootinfo loot;            // of a treasure
};

inline constexpr std::size_t kDealtCardCount = 101;
using AttributeRates = std::array<float, kAttributeCount>;
inline constexpr AttributeRates kNeutralRates{1, 1, 1, 1, 1, 1};

inline int g_nCombatMapID = 0;
inline std::array<std::uint8_t, kDealtCardCount> g_ucCard{};
inline std::array<std::uint16_t, 1001> g_usRandom{};
// By the index of the enemy, chest or trigger tile on the map. Read them through `entryAt`.
inline std::vector<lootinfo> g_vMonsterLoot;
inline std::vector<lootinfo> g_vTreasureLoot;
inline std::vector<actioninfo> g_vCombatActions;

// The modifiers, which are neutral again after the battle.
inline int g_nCombatAPAdd = 0;
inline std::uint32_t g_nCombatTimeLimit = 0;  // seconds; 0 for none
inline AttributeRates g_fPlayerEnhanceRate = kNeutralRates;
inline std::array<float, 2> g_fPlayerAvoidDamageRate{};  // against traps and magic traps
inline float g_fEnemyEnhanceRate = 1;
inline std::array<std::uint32_t, 2> g_nBuffEnhanceRate{};  // the values of attack and defence pick-ups
inline int g_nPlayerLifeAlarm = 0;                         // percent of the party's life at which it needs healing
inline int g_nOptimalCardTipMapID = 0;                     // the best line is hinted on the maps below this one

// The kind of battle. The screen takes over and clears the two requests when it is made.
inline bool g_bWorldBoss = false;
inline bool g_bOpenCG = false;
inline int g_nWorldBossMapID = 8;        // the noon boss until the world-boss screen says which
inline bool g_bWorldBossLoaded = false;  // the battle is ready for the world boss's pushes
inline bool g_bDispatchCombat = false;
inline bool g_bTowerCombat = false;

// The server sizes the lists, but the map indexes them: past the end stands an entry that does nothing.
template <class Entry>
Entry entryAt(const std::vector<Entry>& list, std::size_t index) {
    return index < list.size() ? list[index] : Entry{};
}

Packet battleStartRequest(std::uint32_t mapId);

// Reads the start data that follows the result byte of a granted battle. A start that ends before its last field
// changes nothing and gives false.
bool RecvGame_Start(Packet& packet);
// The same for the opening's shorter form, which has no tile effects and no modifiers. Returns its map id without
// storing it.
std::uint32_t readOpeningBattleStart(Packet& packet);

void setDispatchorTowerFlag();

// Held by the battle screen: puts the modifiers and the kind flags back when it ends. The next tower floor's start
// arrives while the old screen still lives, so modifiers that are newer than the screen are left alone.
class BattleStartLease {
public:
    BattleStartLease();
    BattleStartLease(const BattleStartLease&) = delete;
    BattleStartLease& operator=(const BattleStartLease&) = delete;
    ~BattleStartLease();

private:
    unsigned m_startNumber;
};

}  // namespace kavo
