// The steps by which the guides of the first two battles lead from the world map to a stage.
#pragma once

#include "ui/guide/CLeadMgr.h"

namespace kavo {

inline void showGuideStep(TUTORIAL_LEAD_ID guide, int step, Rect highlight, std::string_view textKey) {
    guides().declare(guide, step, highlight, textKey);
    guides().next(guide, step);
}

inline void finishMapGuideSteps() {
    guides().finish(kGuideFirstMap);
    guides().finish(kGuideSecondMap);
}

}  // namespace kavo
