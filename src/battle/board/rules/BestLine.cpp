#include "battle/board/rules/BestLine.h"

#include <bit>
#include <cstdlib>
#include <numeric>

#include "battle/BattleState.h"

namespace kavo {
namespace {

constexpr int kSurplusHearts = 3;

// Tries every line through a set of slots. Of the longest it keeps the first with the fewest diagonals, which is the
// easiest to follow with a finger.
class LineSearch {
public:
    explicit LineSearch(SlotMask slots) { extend(slots, 0); }
    const std::vector<int>& best() const { return m_best; }

private:
    void extend(SlotMask free, int diagonals) {
        if (m_line.size() > m_best.size() || (m_line.size() == m_best.size() && diagonals < m_bestDiagonals)) {
            m_best = m_line;
            m_bestDiagonals = diagonals;
        }
        for (const int slot : {0, 1, 2, 3, 4, 7, 6, 5}) {
            if (!(free & slotBit(slot))) continue;
            const int last = m_line.empty() ? slot : m_line.back();
            const int across = std::abs(slotColumn(slot) - slotColumn(last));
            if (across > 1) continue;
            m_line.push_back(slot);
            extend(free ^ slotBit(slot), diagonals + (across == 1 && rowStart(slot) != rowStart(last)));
            m_line.pop_back();
        }
    }

    std::vector<int> m_line;
    std::vector<int> m_best;
    int m_bestDiagonals = 0;
};

int firstSlot(SlotMask slots) {
    return std::countl_zero(slots);
}

}  // namespace

const std::array<std::vector<int>, 256> g_optimalcard = [] {
    std::array<std::vector<int>, 256> lines;
    for (std::size_t mask = 0; mask < lines.size(); ++mask)
        lines[mask] = LineSearch(static_cast<SlotMask>(mask)).best();
    return lines;
}();

bool NeedAddHP(const PartyLife& life, int expectedDamage) {
    return std::int64_t{life.hp} - expectedDamage <= std::int64_t{life.maxHp} * g_nPlayerLifeAlarm / 100;
}

const std::vector<int>& longestLineOf(const CardHand& hand, int type) {
    return g_optimalcard[slotsOfType(hand, type)];
}

std::vector<int> strongestLine(const CardHand& hand, const PerJob<std::int64_t>& damagePerCard) {
    std::vector<int> best;
    std::int64_t bestScore = 0;
    for (int job = 0; job < kFightingJobs; ++job) {
        const std::vector<int>& line = longestLineOf(hand, job);
        if (const std::int64_t score = std::ssize(line) * damagePerCard[job]; score > bestScore) {
            bestScore = score;
            best = line;
        }
    }
    return best;
}

std::vector<int> fallbackLine(const CardHand& hand) {
    const std::vector<int> longest = strongestLine(hand, {1, 1, 1, 1});
    return longest.empty() ? std::vector{0, 1, 2, 3, 4, 5, 6, 7} : longest;
}

int cheapestMoveCard(const CardHand& hand, const PerJob<unsigned>& battlePoints, bool needsHealing) {
    const SlotMask hearts = slotsOfType(hand, kCardHeart);
    if (!needsHealing && std::popcount(hearts) >= kSurplusHearts) return firstSlot(hearts);

    PerJob<int> jobs{};
    std::iota(jobs.begin(), jobs.end(), 0);
    std::ranges::stable_sort(jobs, {}, [&](int job) { return battlePoints[job]; });
    for (const int job : jobs) {
        if (const SlotMask slots = slotsOfType(hand, job)) return firstSlot(slots);
    }
    return firstSlot(hearts);
}

}  // namespace kavo
