/*
 * Works out what a level-up or an evolution would bring, from the player's records and the unit
 * table. Callers turn uids into copies with `ownedUnits()` and pass these to the preview
 * functions, which change nothing in the roster. Amounts are computed in floating point and
 * brought back to whole numbers by `wholeAmount()`.
 */
#include "roster/growth/GrowthRules.h"

#include <algorithm>
#include <limits>

#include "core/data/CMyInfo.h"
#include "core/data/tables/UnitTables.h"
#include "roster/list/SoulOrder.h"

namespace kavo {
namespace {

constexpr std::uint32_t kGoldPerMaterialLevel = 1200;
constexpr double kSameKindFactor = 7;

// How much of its experience a material hands on.
float sharePercent(std::uint8_t quality) {
    switch (quality) {
        case kQualityC: return 10;
        case kQualityB: return 15;
        case kQualityA: return 25;
        case kQualityS: return 35;
        default: return 0;
    }
}

}  // namespace

float shareByKind(const ObjectUnitInfo& /*material*/, const UnitInfoBase& kind) {
    return sharePercent(kind.quality);
}

// The order of the tests matters. Kind C gives 10 whatever the material's own quality. An own
// quality of B then gives 15, even for kind A. Kind B with another own quality gives 0, and the
// rest go by kind.
float shareOfListPanel(const ObjectUnitInfo& material, const UnitInfoBase& kind) {
    if (kind.quality == kQualityC) return sharePercent(kQualityC);
    if (material.base.quality == kQualityB) return sharePercent(kQualityB);
    return kind.quality == kQualityB ? 0 : sharePercent(kind.quality);
}

std::uint32_t wholeAmount(double amount) {
    // The limit is applied before the cast, because converting a double beyond the range of the
    // integer type is undefined.
    return static_cast<std::uint32_t>(std::min<double>(amount, std::numeric_limits<std::uint32_t>::max()));
}

std::vector<ObjectUnitInfo> ownedUnits(const std::vector<std::uint32_t>& uids) {
    std::vector<ObjectUnitInfo> units;
    for (const std::uint32_t uid : uids) {
        if (const ObjectUnitInfo* unit = g_pMyInfo->GetObjectUnitInfoByid(uid)) units.push_back(*unit);
    }
    return units;
}

void removeUnits(const std::vector<std::uint32_t>& uids) {
    for (const std::uint32_t uid : uids) g_pMyInfo->DeleteObjectUnitInfoByid(uid);
}

std::optional<LevelUpPreview> previewLevelUp(const std::vector<ObjectUnitInfo>& materials, ExpShare share) {
    LevelUpPreview preview;
    CardKind bestKind = CardKind::None;
    for (const ObjectUnitInfo& material : materials) {
        const UnitInfo* row = GetUnitInfoByid(material.base.unitId);
        if (!row) return std::nullopt;
        const float handedOn = static_cast<float>(material.exp) * share(material, row->base) / 100;
        // Rounds down after each material, so fractions don't add up: two materials handing on 1.5
        // each give 1, then 2, not 3.
        preview.gain = wholeAmount(static_cast<float>(preview.gain) + handedOn);
        preview.goldCost += levelOf(material) * kGoldPerMaterialLevel;
        // The largest kind wins, so an experience card cancels a success card.
        bestKind = std::max(bestKind, row->base.cardKind);
    }
    // A card raises the gain but not the cost: 1000 becomes 1500 here and 2000 below.
    if (bestKind == CardKind::GreatSuccess)
        return {{wholeAmount(preview.gain * 1.5), preview.goldCost, SuccessGrade::Great}};
    if (bestKind == CardKind::SuperSuccess)
        return {{wholeAmount(preview.gain * 2.0), preview.goldCost, SuccessGrade::Super}};
    return preview;
}

ObjectUnitInfo withExpGained(ObjectUnitInfo target, std::uint32_t gain) {
    // Adding as doubles keeps a huge sum from wrapping round to a small one.
    target.exp = wholeAmount(static_cast<double>(target.exp) + gain);
    return target;
}

std::uint32_t evolutionValue(const ObjectUnitInfo& target, const std::vector<ObjectUnitInfo>& materials) {
    double value = 0;
    for (const ObjectUnitInfo& material : materials) {
        const UnitInfo* row = GetUnitInfoByid(material.base.unitId);
        // Compares unit ids, not qualities. A material worth 20 counts as 140 for a target of its
        // own kind.
        if (row) value += row->materialExp * (material.base.unitId == target.base.unitId ? kSameKindFactor : 1);
    }
    return wholeAmount(value);
}

float evolutionProgress(std::uint32_t unitId, double evolveExp) {
    const UnitInfo* row = GetUnitInfoByid(unitId);
    // Also avoids a division by zero.
    if (!row || row->evolveExpNeeded == 0) return 0;
    return static_cast<float>(std::min(evolveExp / row->evolveExpNeeded, 1.0));
}

}  // namespace kavo
