// The choice of stones to feed to another, and the experience that this would give it.
#pragma once

#include "equipment/stones/StoneInfo.h"

namespace kavo {

// Every other stone that is not worn.
std::vector<StoneInfo> feedCandidates(const std::vector<StoneInfo>& stones, std::uint32_t targetId);

class StoneFeed {
public:
    StoneFeed() = default;
    StoneFeed(const StoneInfo& target, std::vector<StoneInfo> candidates);

    // The target as it would be after the meal.
    StoneInfo preview() const;
    const std::vector<StoneInfo>& candidates() const { return m_candidates; }
    bool isTicked(std::size_t index) const { return m_ticked[index]; }
    std::vector<std::uint32_t> tickedIds() const;

    // False when a tick is refused because the preview has reached the last level.
    bool toggle(std::size_t index);
    // Ticking stops at the last level.
    void setQualityTicked(std::uint32_t quality, bool ticked);

private:
    bool isFull() const;

    StoneInfo m_target;
    std::vector<StoneInfo> m_candidates;
    std::vector<bool> m_ticked;
    std::uint64_t m_gain = 0;
};

}  // namespace kavo
