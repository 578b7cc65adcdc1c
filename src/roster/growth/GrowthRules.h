// What feeding war souls to another one brings and costs. These are previews: the server has the last word.
#pragma once

#include <optional>
#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

// It follows from the best card among the materials, not from chance.
enum class SuccessGrade { Normal, Great, Super };

struct LevelUpPreview {
    std::uint32_t gain = 0;
    std::uint32_t goldCost = 0;
    SuccessGrade grade = SuccessGrade::Normal;

    bool operator==(const LevelUpPreview&) const = default;
};

// Truncates, and stops at the largest amount that there is.
std::uint32_t wholeAmount(double amount);

// Copies of the player's records; a `uid` without one is left out.
std::vector<ObjectUnitInfo> ownedUnits(const std::vector<std::uint32_t>& uids);
// Takes them out of the player's roster.
void removeUnits(const std::vector<std::uint32_t>& uids);

// The percentage of its experience that a material hands on.
using ExpShare = float (*)(const ObjectUnitInfo& material, const UnitInfoBase& kind);
// By the quality of the material's kind.
float shareByKind(const ObjectUnitInfo& material, const UnitInfoBase& kind);
// As the war-soul list's panel counts it: by the kind's quality, but the B share by the material's own quality.
float shareOfListPanel(const ObjectUnitInfo& material, const UnitInfoBase& kind);

// None when the unit table lacks a material's kind.
std::optional<LevelUpPreview> previewLevelUp(const std::vector<ObjectUnitInfo>& materials,
                                             ExpShare share = shareByKind);

// The target as it would be with that much more experience.
ObjectUnitInfo withExpGained(ObjectUnitInfo target, std::uint32_t gain);

// The evolution experience that the materials give.
std::uint32_t evolutionValue(const ObjectUnitInfo& target, const std::vector<ObjectUnitInfo>& materials);

// From 0 to 1; 0 for a kind that does not evolve.
float evolutionProgress(std::uint32_t unitId, double evolveExp);

}  // namespace kavo
