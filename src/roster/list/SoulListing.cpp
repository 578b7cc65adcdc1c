/*
 * Builds the list in two parts: leaders in a fixed order, then the remaining war souls, filtered
 * and sorted. The leaders exist only under rules that allow those in use; under the other rules
 * team members and partners do not appear. The records are copied on the way, and `marked` writes
 * `kInUse` into the copies, so the player's own data stays unchanged. The query decides everything
 * else: the rules, the taken uids, the excluded uid and what a growth panel is picking.
 */
#include "roster/list/SoulListing.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/UnitTables.h"

namespace kavo {
namespace {

using Units = std::vector<ObjectUnitInfo>;

bool isBonusCard(const UnitInfoBase& kind) {
    return kind.cardType == CardType::Exp || kind.cardType == CardType::Evolution;
}

// Holds references to its arguments, so it must not outlive them; `listSouls` uses it for a single
// call. `m_target` points into the player's units and is set through `owned`, which needs
// `m_player` to be initialised first.
class Listing {
public:
    Listing(const CMyInfo& player, const std::vector<std::uint32_t>& partners, const SoulQuery& query)
        : m_player(player), m_partners(partners), m_query(query), m_target(owned(query.growthTarget)) {}

    Units build() const {
        Units listed = m_query.allowsInUse() ? leaders() : Units();
        Units rest;
        for (const ObjectUnitInfo& unit : m_player.units) {
            const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
            // Whoever is already among the leaders is skipped, so no uid is listed twice.
            if (!row || findRow(listed, &ObjectUnitInfo::uid, unit.uid) || !isListed(unit, row->base)) continue;
            rest.push_back(marked(unit));
        }
        // Only the rest is sorted; the leaders keep the order in which they were added.
        Sort(rest, m_query.order);
        listed.insert(listed.end(), rest.begin(), rest.end());
        return listed;
    }

private:
    const ObjectUnitInfo* owned(std::uint32_t uid) const {
        // A uid of 0 stands for no war soul.
        return uid == 0 ? nullptr : findRow(m_player.units, &ObjectUnitInfo::uid, uid);
    }
    bool isTaken(const ObjectUnitInfo& unit) const { return holdsUid(m_query.taken, unit.uid); }
    bool isSaved(const ObjectUnitInfo& unit) const { return isInSavedTeam(m_player, unit.uid); }

    ObjectUnitInfo marked(ObjectUnitInfo unit) const {
        // A slot that is already set is kept: a member in battle slot 3 stays 3, even if taken.
        // Membership of a saved team counts as in use only while browsing.
        if (unit.teamSlot == 0 && (isTaken(unit) || (m_query.browsing() && isSaved(unit)))) unit.teamSlot = kInUse;
        return unit;
    }

    // Those who come before the sorted rest: the battle team, the other teams, the partners and the opener's own.
    Units leaders() const {
        Units first;
        const auto add = [&](const ObjectUnitInfo* unit) {
            // Under the rules that have leaders, a taken war soul is dropped here and again in
            // `isListed`, so it is not shown at all.
            if (!unit || isTaken(*unit) || !GetUnitInfoByid(unit->base.unitId)) return;
            if (!findRow(first, &ObjectUnitInfo::uid, unit->uid)) first.push_back(marked(*unit));
        };
        const auto addUnlessExcluded = [&](const ObjectUnitInfo* unit) {
            if (unit && unit->uid != m_query.excludedUid) add(unit);
        };
        for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) addUnlessExcluded(m_player.unitInSlot(slot));
        for (const ObjectUnitInfo& unit : m_player.units) {
            // Since `add` drops the taken ones, this loop brings in members of saved teams, and
            // only while browsing.
            if (marked(unit).teamSlot == kInUse) addUnlessExcluded(&unit);
        }
        for (const std::uint32_t uid : m_partners) add(owned(uid));
        // The opener's own war soul was passed over above so that it comes last. If it is also a
        // partner, it already stands among them and is not added again.
        add(owned(m_query.excludedUid));
        return first;
    }

    bool isListed(const ObjectUnitInfo& unit, const UnitInfoBase& kind) const {
        // These can enter only as leaders.
        if (unit.inTeam() || holdsUid(m_partners, unit.uid)) return false;
        if (m_query.rules == PickRules::Decompose) {
            // This answer is final: neither the excluded uid nor a growth pick is considered for
            // decomposing.
            return unit.teamSlot == 0 && !isSaved(unit) && kind.quality > kQualityB && !isBonusCard(kind);
        }
        if (unit.uid == m_query.excludedUid) return false;
        // Under the remaining rules, a taken war soul with slot 0 passes this test, and if listed
        // it carries the in-use mark.
        if (isTaken(unit) && (m_query.allowsInUse() || unit.teamSlot != 0)) return false;
        if (m_query.rules == PickRules::Materials && isSaved(unit)) return false;
        if (m_query.rules == PickRules::TeamChange && isBonusCard(kind)) return false;
        return suitsGrowthPick(unit, kind);
    }

    bool suitsGrowthPick(const ObjectUnitInfo& unit, const UnitInfoBase& kind) const {
        // A war soul marked in use counts as known, even without experience.
        const bool known = unit.exp != 0 || marked(unit).teamSlot != 0 || m_query.rules == PickRules::GrowthTarget;
        const bool expCard = kind.cardType == CardType::Exp;
        switch (m_query.growthPick) {
            case GrowthPick::None: return known;
            case GrowthPick::LevelUpTarget: return !expCard;
            case GrowthPick::EvolutionTarget:
                return !expCard && (kind.quality == kQualityB || kind.quality == kQualityA);
            // Comparing addresses works because `build` passes references into the same vector
            // that `m_target` points into. A copy would never match.
            case GrowthPick::LevelUpMaterials: return &unit != m_target && (known || expCard);
            case GrowthPick::EvolutionMaterials:
                if (!m_target || &unit == m_target) return false;
                // Besides evolution cards, only further copies of the target's own kind will do.
                return kind.cardType == CardType::Evolution || (known && unit.base.unitId == m_target->base.unitId);
        }
        return false;
    }

    const CMyInfo& m_player;
    const std::vector<std::uint32_t>& m_partners;
    const SoulQuery& m_query;
    const ObjectUnitInfo* m_target;
};

}  // namespace

bool isInSavedTeam(const CMyInfo& player, std::uint32_t uid) {
    return std::ranges::any_of(player.teams, [uid](const auto& team) { return holdsUid(team, uid); });
}

Units listSouls(const CMyInfo& player, const std::vector<std::uint32_t>& partners, const SoulQuery& query) {
    return Listing(player, partners, query).build();
}

}  // namespace kavo
