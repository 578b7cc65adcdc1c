// The requests and replies of the talents.
#pragma once

#include "core/data/CMyInfo.h"

namespace kavo {

class Packet;

using TalentLevels = std::array<std::int32_t, kTalentCount>;

enum class TalentResult : std::uint8_t { Done = 0, NoGold = 1 };

Packet setTalentsRequest(const TalentLevels& levels);
// Stores the levels and the reset factor. False, with nothing stored, for a reply that is cut short.
bool takeTalentsReply(Packet& packet, CMyInfo& player);

}  // namespace kavo
