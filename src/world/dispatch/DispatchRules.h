// The rules of the cooperation mode that the client needs: tiers, stage maps, buff prices and the party's bonuses.
#pragma once

#include "world/MapIdKind.h"
#include "world/dispatch/DispatchState.h"

namespace kavo {

inline constexpr std::uint32_t kDispatchMapsPerTier = 5;

// By line, then tier, then stage.
inline constexpr auto g_dispatchmapid = [] {
    std::array<std::uint32_t, kDispatchLines * kDispatchTiers * kDispatchMapsPerTier> ids{};
    auto id = ids.begin();
    for (std::uint32_t line = 0; line < kDispatchLines; ++line) {
        for (std::uint32_t tier = 0; tier < kDispatchTiers; ++tier) {
            for (std::uint32_t stage = 1; stage <= kDispatchMapsPerTier; ++stage) {
                *id++ = kCooperationMapBase + (line + 1) * 10'000 + tier * 2'000 + 100 + stage;
            }
        }
    }
    return ids;
}();

constexpr std::uint32_t dispatchTierOf(std::uint32_t playerLevel) {
    if (playerLevel <= 20) return 0;
    return playerLevel <= 40 ? 1 : 2;
}

// A run's stages keep counting while its five maps repeat. Stage 0 counts as the first.
constexpr std::uint32_t dispatchMapOf(std::uint32_t line, std::uint32_t tier, std::uint32_t stage) {
    const std::uint32_t step = stage == 0 ? 0 : (stage - 1) % kDispatchMapsPerTier;
    return g_dispatchmapid[(line * kDispatchTiers + tier) * kDispatchMapsPerTier + step];
}

// The stars that raise a buff from this level to the next.
constexpr std::uint32_t buffPrice(std::uint32_t level) {
    return level + 3;
}

// The percentages that each slot gains from the lineups that the party completes.
std::array<Attributes, kTeamSize> partyLineups(const DispatchParty& party);
bool partyCompletesLineup(const DispatchParty& party);

// The percentages that a hero would gain in slot 1 to 4, in place of whoever is there. They are in an order of their
// own: life, recovery, defence, magic defence, attack, magic attack.
using CandidateBonus = std::array<std::uint32_t, kAttributeCount>;
CandidateBonus candidateBonus(DispatchParty party, std::uint32_t slot, const ObjectUnitInfo& candidate);

struct PartyTotals {
    std::array<std::int64_t, kAttributeCount> values{};
    std::array<std::int64_t, kAttributeCount> bonuses{};  // the part of each value that lineups and buffs bring
    std::int64_t combatPower = 0;
};

PartyTotals partyTotals(const DispatchParty& party, const std::array<Attributes, kTeamSize>& lineups,
                        const Attributes& buffs);

}  // namespace kavo
