// Selling war souls, and feeding them to another one to level it up or to evolve it.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

using Units = std::vector<ObjectUnitInfo>;

// Removes war souls from the account in return for gold, experience or evolution. Levelling up and
// evolving share findMaterials, which copies the named materials so that they can still be read
// once the originals are gone. Each then checks everything, answers a refusal with a code, and
// only afterwards changes the account. Selling instead skips whatever may not be sold. Team
// members and partners are spared by all three.
constexpr std::uint32_t kMaterialSlots = 6;
constexpr std::uint32_t kGoldPerMaterialLevel = 1200;
// A material of the target's own kind counts this many times: a materialExp of 10 is worth 70.
constexpr std::uint32_t kSameKindFactor = 7;

bool isInTeam(const Account& account, std::uint32_t uid) {
    return std::ranges::any_of(account.teams, [uid](const auto& team) { return std::ranges::count(team, uid) != 0; });
}

bool isPartner(const Account& account, std::uint32_t uid) {
    return std::ranges::any_of(account.partners, [uid](const auto& partner) { return partner.second == uid; });
}

// Copies of the war souls that a request names, each once. False when one is not the player's, or is the target.
bool findMaterials(Account& account, std::vector<std::uint32_t> uids, std::uint32_t target, Units& materials) {
    // Zeros are empty slots in the request. The list is passed by value, so the caller's stays as
    // it was.
    std::erase(uids, 0U);
    for (const std::uint32_t uid : uids) {
        const ObjectUnitInfo* unit = account.unit(uid);
        // A uid named twice would be counted twice but could be removed only once. On failure the
        // materials may be partly filled, and the callers do not use them then.
        if (!unit || uid == target || std::ranges::count(uids, uid) > 1) return false;
        materials.push_back(*unit);
    }
    return true;
}

void onSell(Context& context, Packet& request) {
    Account& account = context.account;
    std::uint64_t tenths = 0;
    for (const std::uint32_t uid : request.readList<std::uint32_t>(request.readU32())) {
        const ObjectUnitInfo* unit = account.unit(uid);
        // Skipped without an error. A uid named twice is skipped the second time, since the war
        // soul is already gone.
        if (!unit || isInTeam(account, uid) || isPartner(account, uid)) continue;
        // Level 1 brings the plain price and each further level a tenth more: price 100 at level 5
        // gives 1400 tenths, or 140 gold. Tenths are summed over the whole sale and divided once,
        // so fractions are not lost for each war soul.
        tenths += std::uint64_t{unit->base.sellPrice} * (unitLevel(*unit) + 9);
        removeUnit(account, uid);
        countTask(context, Task::SellUnit);
    }
    earn(account.gold, tenths / 10);
    context.reply().writeU32(account.gold);
}

enum class LevelUpResult : std::uint8_t { Done = 0, NoUnit = 1, NoMoney = 3, AtLevelCap = 8 };

std::uint64_t expFrom(const Units& materials) {
    constexpr std::array<std::uint64_t, 5> kPercentByQuality{0, 10, 15, 25, 35};
    std::uint64_t exp = 0;
    CardKind best = CardKind::None;
    for (const ObjectUnitInfo& material : materials) {
        // A material with 1000 experience and quality 3 gives 250. The remainder keeps the index
        // inside the table.
        exp += material.exp * kPercentByQuality[material.base.quality % kPercentByQuality.size()] / 100;
        // Only the highest card by the order of the enum counts, so several do not add up. Its
        // bonus applies to the whole sum: 250 becomes 375 with GreatSuccess and 500 with
        // SuperSuccess.
        best = std::max(best, material.base.cardKind);
    }
    if (best == CardKind::GreatSuccess) return exp * 3 / 2;
    return best == CardKind::SuperSuccess ? exp * 2 : exp;
}

LevelUpResult levelUp(Account& account, std::uint32_t uid, const std::vector<std::uint32_t>& materialUids) {
    ObjectUnitInfo* target = account.unit(uid);
    Units materials;
    if (!target || !findMaterials(account, materialUids, uid, materials) || materials.empty())
        return LevelUpResult::NoUnit;

    std::uint64_t cost = 0;
    for (const ObjectUnitInfo& material : materials) {
        if (isInTeam(account, material.uid) || isPartner(account, material.uid)) return LevelUpResult::NoUnit;
        // Materials of levels 1 and 4 cost 5 * 1200 = 6000 gold together.
        cost += std::uint64_t{unitLevel(material)} * kGoldPerMaterialLevel;
    }
    // base.level is the highest level that the target may reach, not its present one.
    if (unitLevel(*target) >= target->base.level) return LevelUpResult::AtLevelCap;
    // The last check, so a refusal for any other reason costs nothing.
    if (!pay(account.gold, cost)) return LevelUpResult::NoMoney;

    // Comes before the removals, which change the collection that target was looked up in; target
    // is not used after them.
    addUnitExp(*target, expFrom(materials));
    for (const ObjectUnitInfo& material : materials) removeUnit(account, material.uid);
    return LevelUpResult::Done;
}

void onLevelUp(Context& context, Packet& request) {
    constexpr std::uint8_t kPaidInGold = 0;
    Account& account = context.account;
    const std::uint32_t uid = request.readU32();
    // This request has a fixed number of slots, with zeros for the empty ones, whereas onEvolve
    // reads a count first.
    const LevelUpResult result = levelUp(account, uid, request.readList<std::uint32_t>(kMaterialSlots));
    Packet& reply = context.reply() << uid << kPaidInGold << result;
    if (result != LevelUpResult::Done) return;
    reply << account.crystals << account.gold;
    countTask(context, Task::LevelUpUnit);
}

enum class EvolveResult : std::uint8_t {
    Done = 0,
    NoTarget = 1,
    NoMaterial = 2,
    WrongMaterial = 4,
    CannotEvolve = 5,
    MaterialInTeam = 7,
    MaterialIsPartner = 8,
    NothingToFeed = 9,
};

enum class EvolveOutcome : std::uint8_t { Grew, Evolved };

EvolveResult checkEvolution(const Context& context, const ObjectUnitInfo& target, const Units& materials) {
    const UnitInfo* kind = context.tables.unit(target.base.unitId);
    // Both rows must exist, because feedForEvolution uses them without asking again.
    if (!kind || !context.tables.unit(kind->evolvesInto)) return EvolveResult::CannotEvolve;
    for (const ObjectUnitInfo& material : materials) {
        if (isInTeam(context.account, material.uid)) return EvolveResult::MaterialInTeam;
        if (isPartner(context.account, material.uid)) return EvolveResult::MaterialIsPartner;
        const bool fits = material.base.unitId == target.base.unitId || material.base.cardType == CardType::Evolution;
        // consume reads the row of each material, so a material without one is refused here.
        if (!fits || !context.tables.unit(material.base.unitId)) return EvolveResult::WrongMaterial;
    }
    // Tested last, so a target that cannot evolve is reported as such even when nothing was fed.
    return materials.empty() ? EvolveResult::NothingToFeed : EvolveResult::Done;
}

// Returns the evolution experience that the materials were worth.
std::uint32_t consume(Context& context, const Units& materials, std::uint32_t targetKind) {
    // The count goes in front, and the loop adds each uid as it removes the war soul.
    Packet& removed = context.push(msg::UnitsRemoved).writeU8(static_cast<std::uint8_t>(materials.size()));
    std::uint32_t value = 0;
    for (const ObjectUnitInfo& material : materials) {
        const std::uint32_t kind = material.base.unitId;
        value += context.tables.unit(kind)->materialExp * (kind == targetKind ? kSameKindFactor : 1);
        removeUnit(context.account, material.uid);
        removed.writeU32(material.uid);
    }
    return value;
}

// The war soul keeps its experience, its skills and its place.
void evolveInto(ObjectUnitInfo& unit, const UnitInfo& kind) {
    unit.base = kind.base;
    // Anything beyond what was needed is dropped: 80 + 70 against a need of 100 evolves the war
    // soul and leaves 0.
    unit.evolveExp = 0;
    // The experience is set to 0 and then added again, so that addUnitExp applies it to the new
    // base without counting it twice.
    addUnitExp(unit, std::exchange(unit.exp, 0));
}

void feedForEvolution(Context& context, std::uint32_t uid, const Units& materials) {
    // Refers to the table row, not to the war soul, so it still describes the old kind after
    // evolveInto has replaced the base.
    const UnitInfo& kind = *context.tables.unit(context.account.unit(uid)->base.unitId);
    const std::uint32_t value = consume(context, materials, kind.base.unitId);
    // Looked up only after consume, since removing units may move the others in memory.
    ObjectUnitInfo& target = *context.account.unit(uid);
    target.evolveExp += value;
    if (target.evolveExp < kind.evolveExpNeeded) {
        context.push(msg::UnitEvolveExp) << uid << target.evolveExp;
        context.reply() << EvolveResult::Done << EvolveOutcome::Grew << target.evolveExp;
    } else {
        evolveInto(target, *context.tables.unit(kind.evolvesInto));
        context.account.collectedUnits.insert(kind.evolvesInto);
        context.reply() << EvolveResult::Done << EvolveOutcome::Evolved << kind.evolvesInto;
    }
}

void onEvolve(Context& context, Packet& request) {
    const std::uint32_t uid = request.readU32();
    const ObjectUnitInfo* target = context.account.unit(uid);
    Units materials;
    const bool found =
        findMaterials(context.account, request.readList<std::uint32_t>(request.readU8()), uid, materials);
    // The order matters: checkEvolution needs an existing target and a complete list of materials.
    const EvolveResult result = !target  ? EvolveResult::NoTarget
                                : !found ? EvolveResult::NoMaterial
                                         : checkEvolution(context, *target, materials);
    if (result != EvolveResult::Done) {
        context.reply() << result;
        return;
    }
    feedForEvolution(context, uid, materials);
    // Counts each successful feeding, whether the war soul evolved or only gained experience.
    countTask(context, Task::EvolveUnit);
}

const Handlers kHandlers{{msg::SellUnits, onSell}, {msg::LevelUpUnit, onLevelUp}, {msg::EvolveUnit, onEvolve}};

}  // namespace
}  // namespace kavo::server
