// What a new player starts with.
#include <algorithm>

#include "base/Clock.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/player/Armoury.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// One of each job; the opening lets the player choose which of them leads.
constexpr std::array<std::uint32_t, kTeamSize> kFirstHeroes{10009, 20014, 30017, 40013};
constexpr int kSpareHeroes = 3;
// Enough for the first level-up to gain a level.
constexpr std::uint32_t kSpareHeroLevel = 4;

void grantSpareHeroes(Account& account, const GameTables& tables) {
    int granted = 0;
    for (const UnitInfo& kind : tables.units) {
        const bool plain = kind.base.cardType == CardType::Hero && kind.base.quality <= kQualityB;
        if (!plain || account.collectedUnits.contains(kind.base.unitId)) continue;
        grantUnit(account, tables, kind.base.unitId, kSpareHeroLevel);
        if (++granted == kSpareHeroes) return;
    }
}

serverWeaponInfo* grantArms(Account& account, const GameTables& tables, std::uint8_t job) {
    const WeaponCell* arms = findRow(
        tables.weapons, [job](const WeaponCell& row) { return row.slotType == SlotType::Arms && row.job() == job; });
    return arms ? grantWeapon(account, tables, arms->id) : nullptr;
}

void wear(serverWeaponInfo& weapon, const ObjectUnitInfo& hero, const GameTables& tables) {
    const WeaponCell* row = tables.weapon(weapon.cellId);
    if (!row) return;
    weapon.ownerUnitId = hero.uid;
    weapon.equipPos = row->wornPosition();
}

}  // namespace

Account newAccount(const GameTables&) {
    Account account;
    account.gold = 35'000;
    account.crystals = 500;
    account.skillStones = 50;
    account.summonTickets = 5;
    account.stamina = kFullStamina;
    account.soulCapacity = 50;
    addMail(account, wallclock::seconds(), "Welcome, knight!",
            "The road is long and the dragons are awake. Take this for your first steps.",
            {{RewardKind::Gold, 10'000, 1}, {RewardKind::Crystals, 100, 1}});
    return account;
}

void equipNewcomer(Account& account, const GameTables& tables, std::uint32_t firstHeroId) {
    auto team = kFirstHeroes;
    std::stable_partition(team.begin(), team.end(), [firstHeroId](std::uint32_t id) { return id == firstHeroId; });
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        if (const auto* hero = grantUnit(account, tables, team[slot - 1])) placeInTeam(account, hero->uid, slot);
    }
    grantSpareHeroes(account, tables);

    // One guide has the leader put on a weapon, another strengthens an item of the bag's first tab, the shield's. That
    // one is in use: the leader puts it on in the first guide, or else the team's shield bearer wears it.
    const UnitInfo* leader = tables.unit(team.front());
    const bool shieldLeads = leader && leader->base.job == kJobShield;
    if (leader && !shieldLeads) grantArms(account, tables, leader->base.job);
    serverWeaponInfo* shieldArms = grantArms(account, tables, kJobShield);
    const auto bearer = std::ranges::find_if(
        account.units, [](const ObjectUnitInfo& hero) { return hero.inTeam() && hero.base.job == kJobShield; });
    if (shieldArms && !shieldLeads && bearer != account.units.end()) wear(*shieldArms, *bearer, tables);
}

}  // namespace kavo::server
