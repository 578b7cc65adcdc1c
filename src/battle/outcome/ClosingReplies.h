// The server's replies that close a battle: to its result, and to leaving it with or without payment.
#pragma once

namespace kavo {

class Outcome;
class Packet;

// Ignores every other message. True when it was the acceptance of the battle's result.
bool passClosingReply(Outcome& outcome, Packet& packet);

}  // namespace kavo
