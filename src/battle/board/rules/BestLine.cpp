#include "battle/board/rules/BestLine.h"

#include <bit>
#include <cstdlib>
#include <numeric>

#include "battle/BattleState.h"
#include "battle/rules/Amount.h"

namespace kavo {
namespace {

constexpr int kSurplusHearts = 3;

// Tries every line once. Of a set's longest it keeps the first with the fewest diagonals, which is the easiest to
// follow with a finger.
class LineSearch {
public:
    LineSearch() { extend(0, 0); }

    LineTable table() {
        LineTable lines;
        for (unsigned mask = 0; mask < lines.size(); ++mask) {
            // A set that no line covers whole takes the best of its subsets, which have had their turn.
            for (int slot = 0; slot < kCardSlots; ++slot) {
                const Candidate& smaller = m_best[mask & ~slotBit(slot)];
                if (smaller.rank < m_best[mask].rank) m_best[mask] = smaller;
            }
            lines[mask] = m_best[mask].slots;
        }
        return lines;
    }

private:
    struct Candidate {
        std::array<int, 3> rank{};  // the lowest is the best
        std::vector<int> slots;
    };

    void extend(SlotMask used, int diagonals) {
        const std::array rank{-std::popcount(used), diagonals, m_linesTried++};
        if (rank < m_best[used].rank) m_best[used] = {rank, m_line};
        for (const int slot : {0, 1, 2, 3, 4, 7, 6, 5}) {
            if (used & slotBit(slot)) continue;
            const int last = m_line.empty() ? slot : m_line.back();
            const int across = std::abs(slotColumn(slot) - slotColumn(last));
            if (across > 1) continue;
            m_line.push_back(slot);
            extend(used | slotBit(slot), diagonals + (across == 1 && rowStart(slot) != rowStart(last)));
            m_line.pop_back();
        }
    }

    std::vector<int> m_line;
    std::array<Candidate, kSlotMasks> m_best;
    int m_linesTried = 0;
};

int firstSlot(SlotMask slots) {
    return std::countl_zero(slots);
}

}  // namespace

const LineTable g_optimalcard = LineSearch().table();

bool NeedAddHP(const PartyLife& life, int expectedDamage) {
    // The level is divided out in single precision, as every share of the party's life is.
    const int alarmLevel = truncated(static_cast<float>(Amount{life.maxHp} * g_nPlayerLifeAlarm) / 100);
    return Amount{life.hp} - expectedDamage <= alarmLevel;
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
