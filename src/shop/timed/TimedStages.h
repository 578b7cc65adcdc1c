// The stages of the timed activities and of the warrants (bounties on the elite maps): which are open, what another
// attempt costs, and the best players of a stage.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/PriceItem.h"
#include "core/net/Packet.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

class CMyInfo;

inline constexpr int kTimeActivityCount = 5;
inline constexpr std::uint32_t kFirstTimeActivityMap = 10'002'001;
inline constexpr std::uint32_t kWarrantMapBase = 10'001'000;

constexpr std::uint32_t timeActivityMap(int index) {
    return kFirstTimeActivityMap + static_cast<std::uint32_t>(index);
}

// The first is always open, and each other one once the one before it has been won.
bool isTimeActivityOpen(const CMyInfo& player, int index);

// The warrant of an elite map is open once its chapter of the story is complete.
bool isWarrantOpen(const CMyInfo& player, std::uint32_t index);
// The price of the next attempt, after `bought` today.
PriceType warrantPrice(std::int32_t bought);

// One of the players who cleared a stage best.
struct ClearRecord {
    std::string name;
    std::uint8_t vipLevel = 0;
    std::uint32_t exp = 0;
    std::uint8_t stars = 0;
    std::array<ObjectUnitInfo, 4> team{};
};

Packet clearRecordsRequest(std::uint32_t mapId);
// Stops at the end of the message, and drops a row that it cuts short.
std::vector<ClearRecord> readClearRecords(Packet& packet);
// The sum of the six attributes of the team.
std::uint32_t teamPower(const ClearRecord& record);

}  // namespace kavo
