// What the reply to a change of the battle team does to the roster.
#pragma once

namespace kavo {

class Packet;

// Moves the war soul, or shows the refusal and returns false. The lineup bonuses are left to the caller.
bool takeLineupChange(Packet& packet);

}  // namespace kavo
