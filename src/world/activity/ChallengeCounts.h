// Asks for the challenges left on an activity's maps. The replies name no map, so it keeps track of what was asked,
// and of what one more challenge of the chosen map would cost.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/ChallengeMessages.h"

namespace kavo {

class ChallengeCounts {
public:
    // For the map choice: one request for each map.
    void askForAll(std::vector<std::uint32_t> mapIds);
    // For the stage entry: from now on every reply is taken for this map's.
    void choose(std::uint32_t mapId);

    // The stage that a count reply is about; none for a reply that was not asked for. A refusal uses up its stage.
    std::optional<std::uint32_t> takeReply(const ChallengeReply& reply);
    // Works out the offer from the chosen map's count.
    void updateOffer(const LevelCount& count);

    std::uint32_t chosenMap() const { return m_mapSelectId; }
    std::int32_t purchasesLeft() const { return m_ActivityCount; }
    std::uint32_t nextPrice() const { return m_ActivityPrice; }

private:
    std::vector<std::uint32_t> m_unanswered;
    std::uint32_t m_mapSelectId = 0;
    std::int32_t m_ActivityCount = 0;
    std::uint32_t m_ActivityPrice = 0;
};

}  // namespace kavo
