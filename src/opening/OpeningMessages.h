// The requests by which a new player creates the character, and the result codes of their replies.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/Packet.h"
#include "opening/OpeningStep.h"

namespace kavo {

enum class NamingResult : std::uint8_t { Named = 0, NameTaken = 1, KnightTeamExists = 2 };
enum class FirstHeroResult : std::uint8_t { Granted = 0, HasOneAlready = 1 };

Packet namingRequest(const std::string& name);
Packet firstHeroRequest(std::uint32_t unitId);
Packet stepReport(OpeningStep finished);

}  // namespace kavo
