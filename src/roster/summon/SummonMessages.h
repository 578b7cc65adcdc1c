// The requests of summoning and the state of the altars. A draw's reply is read in roster/RosterMessages.h.
#pragma once

#include <optional>

#include "core/net/Packet.h"
#include "roster/summon/Altars.h"

namespace kavo {

Packet summonRequest(DrawKind kind, Altar altar, bool paid);

// Nothing for a refusal.
std::optional<FreeDraws> readFreeDraws(Packet& packet);

}  // namespace kavo
