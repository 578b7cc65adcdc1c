// The main state's message hub. It sees a message after the client core and before the dialogs: it brings the models
// and the main frame up to date, shows the tips of refusals and asks for whatever else has changed.
#pragma once

#include <span>

#include "core/net/Requests.h"

namespace kavo {
class CStateMain;
}

namespace kavo::hub {

// Runs the message's handler, if it has one.
void dispatch(CStateMain& state, Packet& packet);

struct Route {
    MessageId id;
    void (*handle)(CStateMain& state, Packet& packet);
};

// One table for each topic, at the end of the file of that name.
using Routes = std::span<const Route>;
Routes playerRoutes();
Routes rosterRoutes();
Routes equipmentRoutes();
Routes trainingRoutes();
Routes worldRoutes();
Routes socialRoutes();
Routes rewardRoutes();
std::span<const Routes> topics();

// What the handlers share.

// Reads the result byte.
inline bool succeeded(Packet& packet) {
    return packet.readU8() == 0;
}

// Each stores the balance and shows it.
void setGold(std::uint32_t gold);
void setCrystals(std::uint32_t crystals);

// The handler of a message that only says that something is out of date.
template <const MessageId& id>
void askFor(CStateMain&, Packet&) {
    sendRequest(id);
}

}  // namespace kavo::hub
