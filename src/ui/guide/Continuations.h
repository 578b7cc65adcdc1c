// The guide steps that follow by themselves when the step before them ends, because no screen is there to show them.
#pragma once

namespace kavo {

class CLeadMgr;

void onTouchOnly(CLeadMgr& manager);

}  // namespace kavo
