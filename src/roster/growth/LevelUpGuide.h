// The guide that teaches a new player to level a war soul up.
#pragma once

#include "ui/guide/CLeadMgr.h"
#include "ui/text/TextTable.h"

namespace kavo {

// Ends the step that is showing, and shows this one, which points at a control, if it is the next.
inline void advanceLevelUpGuide(int step, Rect control, std::string_view textKey) {
    guides().finish(kGuideHeroLevelUp);
    guides().declare(kGuideHeroLevelUp, step, control, {}, {}, getStringByName(textKey));
    guides().next(kGuideHeroLevelUp, step);
}

}  // namespace kavo
