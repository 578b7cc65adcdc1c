// Asks the server, in the recharge cache's rhythm, to confirm a payment that the store has reported.
#pragma once

namespace kavo {

// Call once a frame.
void checkPendingRecharge(float dt);

}  // namespace kavo
