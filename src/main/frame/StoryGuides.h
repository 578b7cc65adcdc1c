// The guides of the early game, as far as their steps point at the main bar.
#pragma once

namespace kavo {

class MainBar;

// Starts whichever guide the player's progress on the map calls for. At one stage it asks for the rating offer.
void startStoryGuide(const MainBar& bar);
void startSecondMapGuide(const MainBar& bar);
// The last step of the guides that end on the war-soul screen.
void guideBackToMap(const MainBar& bar);
// Ends the current step of any guide that leads over the bar.
void finishBarGuideSteps();

}  // namespace kavo
