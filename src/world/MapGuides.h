// The steps by which the guides of the first two battles lead from the world map to a stage.
#pragma once

#include "ui/guide/CLeadMgr.h"
#include "ui/text/TextTable.h"

namespace kavo {

// A step on a place of the screen that its text is about.
inline void showGuideStep(TUTORIAL_LEAD_ID guide, int step, Rect highlight, std::string_view textKey) {
    guides().declare(guide, step, highlight, textKey);
    guides().next(guide, step);
}

// A step that points at the control to tap.
inline void pointGuideAt(TUTORIAL_LEAD_ID guide, int step, Rect control, std::string_view textKey) {
    guides().declare(guide, step, control, {}, {}, getStringByName(textKey));
    guides().next(guide, step);
}

inline void finishMapGuideSteps() {
    guides().finish(kGuideFirstMap);
    guides().finish(kGuideSecondMap);
}

}  // namespace kavo
