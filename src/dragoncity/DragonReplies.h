// Applies the server's dragon-city replies to the controller's data and to whichever windows are open.
#pragma once

namespace kavo {

class CDragonMain;
class Packet;

// Ignores every other message. A result code that it does not know leaves the busy circle to its time limit.
void handleDragonReply(CDragonMain& dragon, Packet& packet);

}  // namespace kavo
