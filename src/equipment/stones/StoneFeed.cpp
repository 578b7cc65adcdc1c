/*
 * Keeps the chosen stones as flags that run parallel to the candidates, with their summed worth in
 * m_gain. Ticks change in toggle alone, which updates flag and sum together, so preview and isFull
 * need not add up the candidates again.
 */
#include "equipment/stones/StoneFeed.h"

#include <algorithm>
#include <limits>

#include "core/data/tables/EquipmentTables.h"
#include "equipment/stones/StoneRules.h"

namespace kavo {
namespace {

// Widened to 64 bits before the addition, so that a large experience does not wrap. A stone
// without a table row is worth 0.
std::uint64_t feedValue(const StoneInfo& stone) {
    const fuwenshiinfo* row = GetStone(stone);
    return row ? std::uint64_t{stone.exp} + row->feedExp : 0;
}

}  // namespace

std::vector<StoneInfo> feedCandidates(const std::vector<StoneInfo>& stones, std::uint32_t targetId) {
    std::vector<StoneInfo> candidates = stones;
    std::erase_if(candidates, [&](const StoneInfo& stone) {
        return stone.id == targetId || isWorn(stone) || !isValidStone(stone);
    });
    return candidates;
}

StoneFeed::StoneFeed(const StoneInfo& target, std::vector<StoneInfo> candidates)
    : m_target(target), m_candidates(std::move(candidates)), m_ticked(m_candidates.size()) {}

StoneInfo StoneFeed::preview() const {
    constexpr std::uint64_t kMostExp = std::numeric_limits<std::uint32_t>::max();
    StoneInfo stone = m_target;
    // Limited before the cast, which would otherwise wrap a huge total to a low level.
    stone.exp = static_cast<std::uint32_t>(std::min(stone.exp + m_gain, kMostExp));
    return stone;
}

std::vector<std::uint32_t> StoneFeed::tickedIds() const {
    std::vector<std::uint32_t> ids;
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        if (m_ticked[i]) ids.push_back(m_candidates[i].id);
    }
    return ids;
}

bool StoneFeed::isFull() const {
    // The validity test guards the index into g_ExpStone. A default-built feed has a target of no
    // kind, so it counts as full and refuses ticks.
    return !isValidStone(m_target) || preview().exp >= g_ExpStone[m_target.quality].back();
}

bool StoneFeed::toggle(std::size_t index) {
    const bool ticking = !m_ticked[index];
    // The test looks at the total before this stone, so the last one may overshoot: at quality 0 a
    // preview of 92000 still takes a stone worth 5000, and at 97000 the next is refused. Unticking
    // is not refused.
    if (ticking && isFull()) return false;
    const std::uint64_t value = feedValue(m_candidates[index]);
    m_gain = ticking ? m_gain + value : m_gain - value;
    m_ticked[index] = ticking;
    return true;
}

void StoneFeed::setQualityTicked(std::uint32_t quality, bool ticked) {
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const fuwenshiinfo* row = GetStone(m_candidates[i]);
        // Stones already in the wanted state are passed over, as toggle would reverse them.
        if (row && row->quality == quality && m_ticked[i] != ticked && !toggle(i)) return;
    }
}

}  // namespace kavo
