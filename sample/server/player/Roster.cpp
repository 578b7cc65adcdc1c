/*
 * Keeps a war soul's experience, attributes, team place and equipment in step. The level is worked
 * out from experience and quality, while base.level is the cap, and addUnitExp raises the
 * attributes for the levels gained. A place in the current team is recorded twice, as a uid in the
 * account's team and as the unit's teamSlot, and placeInTeam writes both. The power functions only
 * read: they build on fightingValues, and teamPower adds the lineup bonuses.
 */
#include "server/player/Roster.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>

#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "server/Account.h"

namespace kavo::server {
namespace {

// The first skill listed is the default, and 0 stands for no skill.
std::uint32_t defaultSkill(const std::vector<Skill_Random>& skills) {
    return skills.empty() ? 0 : skills.front().skillId;
}

// A material gives a share of its own experience, so a card is only worth something if it comes with some.
std::uint32_t levelOfCard(CardKind kind) {
    switch (kind) {
        case CardKind::SmallExp: return 10;
        case CardKind::BigExp: return 15;
        case CardKind::SuperExp: return 22;
        default: return 1;
    }
}

}  // namespace

// The level is reached through addUnitExp, so the attributes grow with it and the cap holds. The
// later raise for cards sets the experience directly and adds no growth.
ObjectUnitInfo makeUnit(const UnitInfo& kind, std::uint32_t level) {
    ObjectUnitInfo unit{
        .base = kind.base, .skillId = defaultSkill(kind.activeSkills), .skillId2 = defaultSkill(kind.passiveSkills)};
    addUnitExp(unit, unitExpAtLevel(level, unit.base.quality));
    // The client does not list a war soul without any experience.
    unit.exp = std::max({unit.exp, unitExpAtLevel(levelOfCard(kind.base.cardKind), unit.base.quality), 1U});
    return unit;
}

ObjectUnitInfo* grantUnit(Account& account, const GameTables& tables, std::uint32_t unitId, std::uint32_t level) {
    const UnitInfo* kind = tables.unit(unitId);
    if (!kind) return nullptr;
    // The uid is set on the roster's own entry, since makeUnit leaves it out. Adding another unit
    // may move the entries, so the returned pointer must not be kept across a second grant.
    ObjectUnitInfo& unit = account.units.emplace_back(makeUnit(*kind, level));
    unit.uid = account.newId();
    account.collectedUnits.insert(unitId);
    return &unit;
}

std::uint32_t unitLevel(const ObjectUnitInfo& unit) {
    return UnitTransformExp(unit.exp, unit.base.quality).level;
}

void addUnitExp(ObjectUnitInfo& unit, std::uint64_t exp) {
    const std::uint32_t levelBefore = unitLevel(unit);
    // A card may start with more experience than its cap allows. Taking the larger value keeps the
    // subtraction below from wrapping, and such a unit gains nothing and loses nothing.
    const std::uint32_t most = std::max(unit.exp, unitExpAtLevel(unit.base.level, unit.base.quality));
    // The comparison is made in 64 bits, before narrowing. With 900 experience and a limit of
    // 1000, a gift of 500 adds 100.
    unit.exp += static_cast<std::uint32_t>(std::min<std::uint64_t>(exp, most - unit.exp));

    // Needs the level from before the change. Going from level 3 to 5 with a growth of 4 adds 8 to
    // that attribute.
    const std::uint32_t levelsGained = unitLevel(unit) - levelBefore;
    for (GrowingValue& attribute : unit.base.attr) attribute.value += levelsGained * attribute.growth;
}

// Clears the references in partners, teams and weapons too, so none keeps the uid of a unit that
// is gone. The weapons stay in the account, and collectedUnits still remembers the kind.
void removeUnit(Account& account, std::uint32_t uid) {
    std::erase_if(account.units, [uid](const ObjectUnitInfo& unit) { return unit.uid == uid; });
    std::erase_if(account.partners, [uid](const auto& partner) { return partner.second == uid; });
    for (auto& team : account.teams) std::ranges::replace(team, uid, 0U);
    for (serverWeaponInfo& weapon : account.weapons) {
        if (!weapon.wornBy(uid)) continue;
        weapon.ownerUnitId = 0;
        weapon.equipPos = kNotWorn;
    }
}

void placeInTeam(Account& account, std::uint32_t uid, std::uint32_t slot) {
    ObjectUnitInfo* unit = account.unit(uid);
    if (!unit || slot > kTeamSize) return;

    auto& team = account.teams[account.currentTeam];
    // Leaves the old place first, so a move from slot 1 to slot 3 empties slot 1 and the uid never
    // stands in the team twice. Slots count from 1 and the array from 0, hence the `slot - 1`
    // below.
    std::ranges::replace(team, uid, 0U);
    if (slot != 0) {
        if (ObjectUnitInfo* replaced = account.unit(team[slot - 1])) replaced->teamSlot = 0;
        team[slot - 1] = uid;
    }
    unit->teamSlot = slot;
}

// Talents and worn weapons add flat amounts to the base values; lineup bonuses are not part of
// this.
Attributes fightingValues(const Account& account, const ObjectUnitInfo& unit) {
    Attributes values = unit.base.values();
    for (std::size_t kind = 0; kind < kAttributeCount; ++kind) {
        // The first talents are in the order of the attributes.
        values[kind] += CMyInfo::TalentLevelToValue(static_cast<int>(kind), account.talentLevels[kind]);
        for (const serverWeaponInfo& weapon : account.weapons) {
            if (weapon.wornBy(unit.uid)) values[kind] += weapon.attr[kind];
        }
    }
    return values;
}

std::uint32_t combatPower(const Attributes& values) {
    return std::accumulate(values.begin(), values.end(), 0U);
}

// Returns copies in roster order, not slot order, so they outlast changes to the roster but do not
// follow them.
std::vector<ObjectUnitInfo> teamMembers(const Account& account) {
    std::vector<ObjectUnitInfo> members;
    std::ranges::copy_if(account.units, std::back_inserter(members), &ObjectUnitInfo::inTeam);
    return members;
}

// Partners help to complete a lineup but add no values of their own. Lineups are matched by
// picture, so different units with the same pictureId count alike.
std::uint32_t teamPower(const Account& account, const GameTables& tables, const std::vector<ObjectUnitInfo>& members) {
    std::set<std::uint32_t> present;
    const auto addPicture = [&](const ObjectUnitInfo& unit) {
        if (const UnitInfo* kind = tables.unit(unit.base.unitId)) present.insert(kind->pictureId);
    };
    std::ranges::for_each(members, addPicture);
    for (const auto& [slot, uid] : account.partners) {
        const auto partner = std::ranges::find(account.units, uid, &ObjectUnitInfo::uid);
        if (partner != account.units.end()) addPicture(*partner);
    }
    const auto isComplete = [&](const LineUp& lineup) {
        return std::ranges::all_of(lineup.members, [&](std::uint32_t picture) { return present.contains(picture); });
    };

    // Each attribute's running total loses its fraction after every member, as on the screen.
    Attributes totals{};
    // Going by slot fixes the order in which fractions are dropped, whatever the order of
    // `members`. Empty slots are skipped.
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        const auto found = std::ranges::find(members, slot, &ObjectUnitInfo::teamSlot);
        if (found == members.end()) continue;
        const ObjectUnitInfo& member = *found;
        const UnitInfo* kind = tables.unit(member.base.unitId);
        Attributes percent{};
        for (const LineUp& lineup : tables.lineups) {
            if (kind && std::ranges::count(lineup.members, kind->pictureId) != 0 && isComplete(lineup)) {
                // Bonuses of several complete lineups add up: 10 and 5 percent make 15, not 15.5.
                for (std::size_t i = 0; i < kAttributeCount; ++i) percent[i] += lineup.bonusPercent[i];
            }
        }
        const Attributes base = member.base.values();
        const Attributes values = fightingValues(account, member);
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            // Only the base value is raised; talents and equipment are added unraised. A base of
            // 105 at 10 percent with 20 from equipment makes 135.5, kept as 135. A second such
            // member brings the total to 270, where cutting once at the end would give 271.
            const float raised = static_cast<float>(base[i]) * (1 + static_cast<float>(percent[i]) / 100);
            totals[i] = static_cast<std::uint32_t>(static_cast<float>(totals[i]) + raised +
                                                   static_cast<float>(values[i] - base[i]));
        }
    }
    return combatPower(totals);
}

// Unlike teamPower, this leaves out the lineup bonuses and stays in whole numbers.
std::uint32_t combatPower(const Account& account) {
    std::uint32_t power = 0;
    for (const ObjectUnitInfo& unit : account.units) {
        if (unit.inTeam()) power += combatPower(fightingValues(account, unit));
    }
    return power;
}

}  // namespace kavo::server
