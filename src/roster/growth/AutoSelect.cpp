/*
 * Chooses growth materials in three steps: gather sorts the spare war souls of the roster into
 * extras, ordinary ones and one best bonus card, choose picks from the last two groups, and
 * InsertJingyanSoul puts the extras in front. The two public selections differ just in the tests
 * they hand to gather. The result depends on the shared selection in g_vecSeluid, whose ids are
 * passed over.
 */
#include "roster/growth/AutoSelect.h"

#include <functional>

#include "core/data/CMyInfo.h"
#include "core/data/tables/UnitTables.h"
#include "roster/list/SoulListing.h"

namespace kavo {
namespace {

using KindTest = std::function<bool(const UnitInfoBase&)>;

// A bonus card is only spent on materials whose levels add up to this many times the player's.
constexpr double kLevelsWorthACard = 3.5;

struct Candidates {
    std::vector<std::uint32_t> extras;
    std::vector<ObjectUnitInfo> ordinary;
    std::uint32_t bestCard = 0;
};

bool isSpare(std::uint32_t uid, std::uint32_t target) {
    return uid != target && !IsPartner(uid) && !holdsUid(g_vecSeluid, uid) && !isInSavedTeam(*g_pMyInfo, uid);
}

bool hasOtherUse(const UnitInfoBase& kind) {
    return kind.cardType == CardType::Strengthen || kind.cardType == CardType::Advance ||
           kind.cardType == CardType::Gold;
}

// Sorts each spare soul by two independent tests, so a card can be an extra and the best card at
// once. The best card is the one with the highest cardKind; on a tie the first in the roster
// stays.
Candidates gather(std::uint32_t target, const KindTest& isExtra, const KindTest& suits) {
    Candidates found;
    CardKind bestKind = CardKind::None;
    for (const ObjectUnitInfo& unit : g_pMyInfo->units) {
        const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
        if (!row || !isSpare(unit.uid, target)) continue;
        if (isExtra(row->base)) found.extras.push_back(unit.uid);
        if (!suits(row->base) || hasOtherUse(row->base) || unit.inTeam()) continue;

        if (row->base.cardKind == CardKind::None) {
            found.ordinary.push_back(unit);
        } else if (row->base.cardKind > bestKind) {
            bestKind = row->base.cardKind;
            found.bestCard = unit.uid;
        }
    }
    return found;
}

std::vector<std::uint32_t> choose(Candidates found) {
    std::ranges::stable_sort(found.ordinary, objcomparebylv);
    // Holds the last slot back, because the bonus card and one more ordinary soul compete for it.
    const std::size_t sure = std::min<std::size_t>(found.ordinary.size(), kMaterialSlots - 1);

    std::vector<std::uint32_t> picks;
    std::uint32_t levels = 0;
    for (std::size_t i = 0; i < sure; ++i) {
        picks.push_back(found.ordinary[i].uid);
        levels += levelOf(found.ordinary[i]);
    }
    // At player level 20 the picks so far need 70 levels together: five of level 14 admit the
    // card, while five of level 13 make 65 and leave the slot to the next ordinary soul, if there
    // is one.
    if (found.bestCard != 0 && levels >= kLevelsWorthACard * g_pMyInfo->level) {
        picks.push_back(found.bestCard);
    } else if (found.ordinary.size() > sure) {
        picks.push_back(found.ordinary[sure].uid);
    }
    InsertJingyanSoul(picks, std::move(found.extras));
    return picks;
}

}  // namespace

std::vector<std::uint32_t> AutoSelectLv(std::uint32_t target) {
    const auto isExpCard = [](const UnitInfoBase& kind) {
        return kind.cardKind >= CardKind::SmallExp && kind.cardKind <= CardKind::SuperExp;
    };
    return choose(gather(target, isExpCard, [](const UnitInfoBase& kind) { return kind.quality <= kQualityB; }));
}

std::vector<std::uint32_t> AutoSelectByQuality(std::uint32_t target) {
    // A target that is not in the roster has no kind to match, so nothing is chosen.
    const ObjectUnitInfo* unit = g_pMyInfo->GetObjectUnitInfoByid(target);
    if (!unit) return {};
    const auto isEvolutionCard = [](const UnitInfoBase& kind) { return kind.cardType == CardType::Evolution; };
    const auto isSameKind = [unit](const UnitInfoBase& kind) {
        return kind.unitId == unit->base.unitId && kind.quality <= kQualityA;
    };
    return choose(gather(target, isEvolutionCard, isSameKind));
}

void InsertJingyanSoul(std::vector<std::uint32_t>& picks, std::vector<std::uint32_t> extras) {
    for (const std::uint32_t uid : picks) {
        // Skips a card that is already among the extras, as gather can report it in both places.
        if (!holdsUid(extras, uid)) extras.push_back(uid);
    }
    // Cutting from the back keeps the extras: two extras and six different picks make eight, and
    // the last two picks are dropped.
    extras.resize(std::min<std::size_t>(extras.size(), kMaterialSlots));
    picks = std::move(extras);
}

}  // namespace kavo
