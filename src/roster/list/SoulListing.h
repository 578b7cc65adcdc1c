// Which of the player's war souls the list shows, and in which order.
#pragma once

#include "roster/list/SoulOrder.h"
#include "roster/list/SoulPicks.h"

namespace kavo {

class CMyInfo;

// The `teamSlot` of a war soul that is in use elsewhere. Only the list's own copies carry it.
inline constexpr std::uint32_t kInUse = 10;

// What a growth panel is picking.
enum class GrowthPick { None, LevelUpTarget, LevelUpMaterials, EvolutionTarget, EvolutionMaterials };

struct SoulQuery {
    unsigned maxPicks = kOnePick;
    PickRules rules = PickRules::TeamChange;
    SortMode order = SortMode::Quality;
    std::uint32_t excludedUid = 0;
    std::vector<std::uint32_t> taken;
    GrowthPick growthPick = GrowthPick::None;
    std::uint32_t growthTarget = 0;

    bool browsing() const { return maxPicks == kBrowseOnly; }
    bool allowsInUse() const { return rules == PickRules::Anyone || rules == PickRules::GrowthTarget; }
};

bool isInSavedTeam(const CMyInfo& player, std::uint32_t uid);

std::vector<ObjectUnitInfo> listSouls(const CMyInfo& player, const std::vector<std::uint32_t>& partners,
                                      const SoulQuery& query);

}  // namespace kavo
