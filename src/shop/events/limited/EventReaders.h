// The lottery and the recharge gifts arrive in the same message. The panel that was set up last is the one to read it.
#pragma once

namespace kavo {

inline bool LimitLottery = false;
inline bool LimitRecharge = false;

}  // namespace kavo
