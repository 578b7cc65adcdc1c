/*
 * Builds a whole account from nothing but a name. The name seeds the dice, and every random choice
 * comes from them, so adding, removing or reordering a draw changes the strangers that existing
 * names give. Experience is settled first, and the account's level then decides the quality of
 * heroes and equipment, the talents and the story progress. Heroes are fielded job by job, each
 * dressed as soon as it has its place.
 */
#include "server/player/Strangers.h"

#include <algorithm>
#include <numeric>

#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "server/Dice.h"
#include "server/player/Armoury.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

constexpr int kHeadIcons = 9;
constexpr std::uint32_t kIdBlocks = 1'000'003;
constexpr std::uint32_t kIdsPerStranger = 100;
constexpr std::uint32_t kLevelsPerChapter = 6;

// Wraps around in 32 bits by design of unsigned arithmetic. Letters are read as unsigned char, so
// names beyond ASCII give the same seed whether or not plain char is signed.
std::uint32_t seedOf(const std::string& name) {
    return std::accumulate(name.begin(), name.end(), 7U,
                           [](std::uint32_t seed, unsigned char letter) { return seed * 2654435761U + letter; });
}

// The quality of a player's heroes and equipment.
int qualityAt(std::uint32_t level) {
    // One step up for every 16 levels: level 35 gives two steps above kQualityC, unless kQualityS
    // is reached first.
    return std::min<int>(kQualityC + static_cast<int>(level) / 16, kQualityS);
}

// Goes through the table once and takes the first fitting row for each position, of the hero's own
// job and quality. A position without such a row stays bare.
void dress(Account& account, const GameTables& tables, const ObjectUnitInfo& hero) {
    for (const WeaponCell& row : tables.weapons) {
        const bool slotTaken = std::ranges::any_of(account.weapons, [&](const serverWeaponInfo& worn) {
            return worn.wornBy(hero.uid) && worn.equipPos == row.wornPosition();
        });
        if (slotTaken || row.job() != hero.base.job || row.quality != hero.base.quality) continue;
        serverWeaponInfo& weapon = *grantWeapon(account, tables, row.id);
        weapon.ownerUnitId = hero.uid;
        weapon.equipPos = row.wornPosition();
        weapon.strengthenLevel = static_cast<std::uint8_t>(account.level() / 3);
        updateAttributes(weapon, row);
    }
}

void fieldHero(Account& account, const GameTables& tables, int job, Dice& dice) {
    std::vector<std::uint32_t> candidates;
    for (const UnitInfo& kind : tables.units) {
        const UnitInfoBase& base = kind.base;
        if (base.cardType == CardType::Hero && base.job == job && base.quality == qualityAt(account.level())) {
            candidates.push_back(base.unitId);
        }
    }
    const std::uint32_t* unitId = dice.pick(candidates);
    // With no hero of this job and quality in the tables, the slot stays empty.
    if (!unitId) return;
    // A copy is enough, as dress needs only the uid, job and quality. Its teamSlot does not follow
    // placeInTeam.
    const ObjectUnitInfo hero = *grantUnit(account, tables, *unitId, account.level());
    placeInTeam(account, hero.uid, job + 1);
    dress(account, tables, hero);
}

}  // namespace

Account strangerNamed(const std::string& name, const GameTables& tables) {
    Dice dice(seedOf(name));
    Account account;
    account.name = name;
    // A borrowed hero is asked for by its id alone, so no two players may share ids.
    account.lastId = (seedOf(name) % kIdBlocks + kIdBlocks) * kIdsPerStranger;
    account.exp = g_LevelExp[dice.between(14, 61)];
    account.headIcon = static_cast<std::uint8_t>(dice.below(kHeadIcons));
    account.vipLevel = static_cast<std::uint8_t>(dice.below(7));
    account.talentLevels.fill(static_cast<int>(account.level()) / 15);
    // The thousands are the chapter and the rest the stage: level 36 with a draw of 5 gives map
    // 6005, with 3 stars.
    account.mapStars[account.level() / kLevelsPerChapter * 1000 + dice.between(1, 14)] = 3;
    for (int job = 0; job < kJobCount; ++job) fieldHero(account, tables, job, dice);
    // The stone is one quality step below the heroes' and goes straight into slot 1.
    grantStone(account, kStoneHp, static_cast<std::uint8_t>(qualityAt(account.level()) - 1)).slot = 1;
    return account;
}

}  // namespace kavo::server
