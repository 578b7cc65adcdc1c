/*
 * Keeps the achievements in one vector per tab, merges server states into them and orders them for
 * display. Definitions go in first through resetvector; states and collected marks then change
 * lines in place and clear m_sorted. The next call of lines sorts all tabs again, which is why the
 * const reader works on mutable members. Updates for unknown ids are ignored.
 */
#include "social/achievements/AchievementBook.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/data/tables/FindRow.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

// Indexed by category, giving the tab: category 1 lands in tab 2, category 4 in tab 1.
constexpr std::size_t kTabOfCategory[] = {0, 2, 3, 4, 1};
// It has no picture, so the player is never taken there.
constexpr std::size_t kBlankTab = 2;

// Waiting rewards come first, then collected ones, then what is still to be reached.
bool comparewuqi(const achievementunion& a, const achievementunion& b) {
    const auto rank = [](const achievementunion& line) {
        // False sorts before true, so the flags are negated. A waiting reward gives (false, false,
        // id), a collected one (false, true, id), an unreached one (true, true, id). Ties go to
        // the lower id.
        return std::tuple(!line.isReached(), !line.canCollect(), line.id);
    };
    return rank(a) < rank(b);
}

}  // namespace

std::vector<AchievementUpdate> readAchievementStates(Packet& packet) {
    return packet.readList(packet.readU16(), [](Packet& in) {
        // Braces evaluate from left to right, so the reads follow the wire order: id, state,
        // collected.
        return AchievementUpdate{in.readU16(), {in.readU8(), in.readU8()}};
    });
}

void AchievementBook::resetvector(const std::vector<achievementInfo>& achievements) {
    m_tabs = {};
    // In the order of the player's achievements until states come.
    m_sorted = true;
    for (const achievementInfo& achievement : achievements) {
        // Also keeps the table index below in range; such an achievement appears in no tab and
        // counts for no points.
        if (achievement.category >= std::size(kTabOfCategory)) continue;
        m_tabs[kTabOfCategory[achievement.category]].push_back({achievement, {}});
    }
}

std::optional<std::size_t> AchievementBook::apply(const std::vector<AchievementUpdate>& updates) {
    // A message holds thousands of states: each finds its line at once, the first with its id.
    std::unordered_map<std::uint16_t, Place> places;
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        // emplace ignores an id that is already there. The stored pointers hold because no vector
        // grows or is sorted before the updates are done.
        for (achievementunion& line : m_tabs[tab]) places.emplace(line.id, Place{tab, &line});
    }
    std::optional<std::size_t> preferred;
    for (const AchievementUpdate& update : updates) {
        const auto found = places.find(update.id);
        if (found == places.end()) continue;
        const auto [tab, line] = found->second;
        // Assigns only the state part of the line; its definition stays.
        static_cast<AchievementState&>(*line) = update.state;
        // Keeps the lowest such tab: rewards waiting in tabs 3 and 1 give 1. Only achievements
        // named in this update count.
        if (line->canCollect() && tab != kBlankTab) preferred = std::min(tab, preferred.value_or(tab));
    }
    m_sorted = false;
    return preferred;
}

void AchievementBook::markCollected(std::uint16_t id) {
    if (achievementunion* line = find(id).line) line->collected = 1;
    m_sorted = false;
}

const std::vector<achievementunion>& AchievementBook::lines(std::size_t tab) const {
    sort();
    // A tab of 5 or more throws. The reference shows the vector itself, so a later change and sort
    // reorders what it refers to.
    return m_tabs.at(tab);
}

AchievementBook::Points AchievementBook::points() const {
    Points points;
    for (const auto& lines : m_tabs) {
        for (const achievementunion& line : lines) {
            points.total += line.points;
            if (line.isReached()) points.earned += line.points;
        }
    }
    return points;
}

AchievementBook::Place AchievementBook::find(std::uint16_t id) {
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        if (achievementunion* line = findRow(m_tabs[tab], &achievementInfo::id, id)) return {tab, line};
    }
    return {};
}

void AchievementBook::sort() const {
    // Raises the flag and tests its old value in one go, so unchanged lines are not sorted again.
    if (std::exchange(m_sorted, true)) return;
    for (auto& lines : m_tabs) std::ranges::sort(lines, comparewuqi);
}

}  // namespace kavo
