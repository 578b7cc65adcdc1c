// The player's achievements with their states, sorted into the five tabs of the achievements screen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "social/achievementInfo.h"

namespace kavo {

class Packet;

enum class ClaimAchievementResult : std::uint8_t { Collected = 0, Refused = 1, CollectedQuietly = 2 };

struct AchievementState {
    static constexpr std::uint8_t kReached = 255;

    bool isReached() const { return state == kReached; }
    bool canCollect() const { return isReached() && collected == 0; }

    std::uint8_t state = 0;
    std::uint8_t collected = 0;
};

// One line of the screen.
struct achievementunion : achievementInfo, AchievementState {};

struct AchievementUpdate {
    std::uint16_t id = 0;
    AchievementState state;
};

std::vector<AchievementUpdate> readAchievementStates(Packet& packet);

class AchievementBook {
public:
    static constexpr std::size_t kTabCount = 5;

    struct Points {
        std::uint32_t earned = 0;
        std::uint32_t total = 0;
    };

    // Starts over with these achievements, all unreached.
    void resetvector(const std::vector<achievementInfo>& achievements);
    // Gives the tab that the player should be shown because a reward waits there, if any.
    std::optional<std::size_t> apply(const std::vector<AchievementUpdate>& updates);
    void markCollected(std::uint16_t id);

    // In their order, which changes are put into only when the lines are next read: a frame may bring many.
    const std::vector<achievementunion>& lines(std::size_t tab) const;
    Points points() const;

private:
    struct Place {
        std::size_t tab = 0;
        achievementunion* line = nullptr;
    };

    Place find(std::uint16_t id);
    void sort() const;

    mutable std::array<std::vector<achievementunion>, kTabCount> m_tabs;
    mutable bool m_sorted = true;
};

}  // namespace kavo
