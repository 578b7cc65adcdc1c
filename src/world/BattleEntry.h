// How any screen starts a battle against the computer, and how a refusal is explained. The main state takes the reply.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

// Whether each of the four team slots is taken.
bool hasFullParty();

// Asks for the battle behind the busy circle.
void requestBattle(std::uint32_t mapId);
// The same for a full party. Otherwise it shows the tip and returns false.
bool requestBattleWithParty(std::uint32_t mapId, const std::string& incompletePartyTip);

// Hides the busy circle and offers stamina or room, or says that the map is not open. False for any other code.
bool explainBattleRefusal(std::uint8_t code, const std::string& notOpenTip = "VRKNNOMAP");

}  // namespace kavo
