// The account that --veteran starts with. It picks its belongings from the tables by rule, so any pack will do.
#include <algorithm>

#include "base/Clock.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "opening/CLayerStartCGMgr.h"
#include "server/Account.h"
#include "server/player/Armoury.h"
#include "server/player/MushroomStock.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// The amounts that shape the account. Those for spare heroes and weapons are upper limits, as a
// small table may offer fewer.
constexpr std::uint32_t kLevel = 60;
constexpr std::uint32_t kTeamLevel = 60;
constexpr std::uint32_t kLastClearedMap = 8999;
constexpr std::size_t kSpareHeroes = 24;
constexpr std::size_t kSpareWeapons = 24;
constexpr std::size_t kStoneKinds = 12;
constexpr std::uint8_t kWornStones = 4;
constexpr std::uint8_t kPartners = 3;
constexpr std::uint8_t kWornGearLevel = 30;

bool isHero(const UnitInfo& kind) {
    return kind.base.cardType == CardType::Hero;
}

// Up to `count` of the rows that match, spread evenly over the table.
template <class Row, class Predicate>
std::vector<const Row*> sample(const std::vector<Row>& rows, std::size_t count, Predicate matches) {
    std::vector<const Row*> all;
    for (const Row& row : rows) {
        if (matches(row)) all.push_back(&row);
    }
    // With no match the count becomes 0 and the loop below, which divides by it, does not run.
    count = std::min(count, all.size());
    std::vector<const Row*> chosen;
    // Of 10 matches, a count of 4 takes those at 0, 2, 5 and 7. The pointers lead into the table
    // itself, so it must stay unchanged while they are in use.
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(all[i * all.size() / count]);
    return chosen;
}

// The first of the rows with the highest rank; null when none ranks above 0.
template <class Row, class Rank>
const Row* best(const std::vector<Row>& rows, Rank rank) {
    // Callers return rank 0 for rows that do not fit, so a fitting row of quality 0 is passed over
    // as well. Among equals max_element keeps the first, and an empty table gives its end, which
    // is checked before the row is read.
    const auto found = std::ranges::max_element(rows, {}, rank);
    return found != rows.end() && rank(*found) > 0 ? &*found : nullptr;
}

// Takes the highest quality for each position whatever the hero's own quality, and leaves a
// position bare when no row fits the job.
void wearBestGear(Account& account, const GameTables& tables, const ObjectUnitInfo& hero) {
    for (const std::uint8_t position : {kPosArms, kPosClothes, kPosTrousers, kPosShoes}) {
        const WeaponCell* row = best(tables.weapons, [&](const WeaponCell& cell) {
            return cell.job() == hero.base.job && cell.wornPosition() == position ? cell.quality : 0;
        });
        if (!row) continue;
        serverWeaponInfo& weapon = *grantWeapon(account, tables, row->id);
        weapon.ownerUnitId = hero.uid;
        weapon.equipPos = position;
        weapon.strengthenLevel = kWornGearLevel;
        updateAttributes(weapon, *row);
    }
}

void fieldBestTeam(Account& account, const GameTables& tables) {
    for (int job = 0; job < kJobCount; ++job) {
        const UnitInfo* kind = best(tables.units, [job](const UnitInfo& unit) {
            return isHero(unit) && unit.base.job == job ? unit.base.quality : 0;
        });
        if (!kind) continue;
        // Copied out of the roster, since wearBestGear needs only the uid and the job.
        const ObjectUnitInfo hero = *grantUnit(account, tables, kind->base.unitId, kTeamLevel);
        // Jobs count from 0 and slots from 1, so job 0 stands in slot 1.
        placeInTeam(account, hero.uid, job + 1);
        wearBestGear(account, tables, hero);
    }
}

void fillRoster(Account& account, const GameTables& tables) {
    // Leaves out the kinds already collected, which is why the battle team has to be fielded
    // before this.
    const auto isNewHero = [&](const UnitInfo& kind) {
        return isHero(kind) && !account.collectedUnits.contains(kind.base.unitId);
    };
    std::uint8_t index = 0;
    // The sample is complete before the first grant, so the grants in the loop do not alter the
    // choice.
    for (const UnitInfo* kind : sample(tables.units, kSpareHeroes, isNewHero)) {
        // Levels go round through 1, 11, 21 and 31.
        const std::uint32_t level = 1 + index % 4 * 10;
        // The uid is read at once, because the pointer does not survive the next grant.
        const std::uint32_t uid = grantUnit(account, tables, kind->base.unitId, level)->uid;
        // The first three spare heroes become partners, under the keys 0 to 2.
        if (index < kPartners) account.partners[index] = uid;
        ++index;
    }
    for (const UnitInfo& card : tables.units) {
        if (isHero(card)) continue;
        // Everything that is not a hero comes twice, at the default level.
        for (int copy = 0; copy < 2; ++copy) grantUnit(account, tables, card.base.unitId);
    }
    // Rounds up to a multiple of 50 with 51 to 100 places free: 87 units give 150, and 100 give
    // 200. It counts the roster, so it comes after the last grant here.
    account.soulCapacity = static_cast<std::uint32_t>(account.units.size() / 50 + 2) * 50;
}

void fillBags(Account& account, const GameTables& tables) {
    constexpr auto any = [](const auto&) { return true; };
    for (const WeaponCell* row : sample(tables.weapons, kSpareWeapons, any)) grantWeapon(account, tables, row->id);
    // For each chosen recipe, the bag receives as many copies of its material as the recipe has
    // pieces.
    for (const ccCompound* recipe : sample(tables.forgeRecipes, 4, any)) {
        for (std::uint32_t piece = 0; piece < recipe->pieces; ++piece)
            grantWeapon(account, tables, recipe->materialCellId);
    }
    for (const ccItemClass* item : sample(tables.items, 16, any)) grantItem(account, item->id, 3);
    // The keys run downwards from kFirstMedicine, one for each kind.
    for (std::uint32_t kind = 0; kind < MushroomStock::kKinds; ++kind) account.itemCounts[kFirstMedicine - kind] = 5;

    // Every other kind is ready to be composed.
    for (const unitfragment* fragment : sample(tables.fragments, 6, any)) {
        // Read before the next line adds an entry, so the parity changes with each new id. Where
        // 10 are needed, a kind that is not ready gets 6.
        const bool ready = account.fragments.size() % 2 == 0;
        account.fragments[fragment->id] = ready ? fragment->needed : fragment->needed / 2 + 1;
    }
}

void grantStones(Account& account) {
    for (std::uint8_t kind = 1; kind <= kStoneKinds; ++kind) {
        // The remainder keeps the quality within g_ExpStone, which is indexed by it below, and
        // spreads the stones over its entries.
        StoneInfo& stone = grantStone(account, kind, kind % g_ExpStone.size());
        if (kind >= kStoneHp && kind < kStoneHp + kWornStones) {
            // The four kinds from kStoneHp onwards are worn, in slots 1 to 4; the others stay in
            // the bag with no experience set here.
            stone.slot = kind - kStoneHp + 1;
            stone.exp = g_ExpStone[stone.quality][3];
        }
    }
    account.stoneChips = 200;
}

void clearStory(Account& account, const GameTables& tables) {
    for (const Mapdiaoluounit& stage : tables.stages) {
        // Only stages that the table holds get stars, with map ids from 1001 to 8999.
        const bool cleared = stage.mapId > 1000 && stage.mapId <= kLastClearedMap;
        // A few stages are left with a star to gain.
        if (cleared) account.mapStars[stage.mapId] = stage.mapId % 7 == 4 ? 2 : 3;
    }
}

void sendSpoils(Account& account, const GameTables& tables) {
    // For stamina the id carries the amount, so this is 30 points, once.
    std::vector<mailType> rewards{{RewardKind::Stamina, 30, 1}};
    // The rewards only travel in the mail, so the last hero of the table is not added to the
    // roster here. With no hero, or no weapons, the mail goes out without that reward.
    if (const UnitInfo* hero = findLastRow(tables.units, isHero)) {
        rewards.push_back({RewardKind::Unit, hero->base.unitId, 1});
    }
    if (!tables.weapons.empty()) rewards.push_back({RewardKind::Weapon, tables.weapons.back().id, 1});
    addMail(account, wallclock::seconds(), "Spoils of the campaign",
            "Your scouts have returned from the border with a new recruit and what they could carry.", rewards);
}

}  // namespace

Account veteranAccount(const GameTables& tables) {
    Account account = newAccount(tables);
    account.name = "Rowan";
    account.headIcon = 2;
    // A third of the way from one threshold to the next: between 9000 and 12000 it would be 10000.
    account.exp = g_LevelExp[kLevel - 1] + (g_LevelExp[kLevel] - g_LevelExp[kLevel - 1]) / 3;
    account.openingStep = kOpeningBattleDone;
    // Sets every bit, so that each guide counts as finished.
    account.finishedGuides = ~0U;
    account.gold = 5'000'000;
    account.crystals = 50'000;
    account.skillStones = 2000;
    account.summonTickets = 50;
    account.souls = 3000;
    account.vipLevel = 6;
    account.rechargeTotal = 5000;
    account.talentLevels = {5, 3, 5, 5, 3, 3, 2};

    // The team goes first, as fillRoster picks its spare heroes from the kinds that are not yet
    // collected.
    fieldBestTeam(account, tables);
    fillRoster(account, tables);
    fillBags(account, tables);
    grantStones(account);
    clearStory(account, tables);
    sendSpoils(account, tables);
    return account;
}

}  // namespace kavo::server
