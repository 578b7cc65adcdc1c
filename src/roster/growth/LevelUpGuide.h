// The guide that teaches a new player to level a war soul up.
#pragma once

#include "ui/guide/CLeadMgr.h"

namespace kavo {

// Ends the step that is showing, and shows this one if it is the next.
inline void advanceLevelUpGuide(int step, Rect highlight, std::string_view textKey) {
    guides().finish(kGuideHeroLevelUp);
    guides().declare(kGuideHeroLevelUp, step, highlight, textKey);
    guides().next(kGuideHeroLevelUp, step);
}

}  // namespace kavo
