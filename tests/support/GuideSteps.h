// Follows a guide as a player does who only taps where it points.
#pragma once

#include "support/GameTest.h"
#include "ui/guide/CLayerLeadCover.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/guide/GuideFinger.h"

namespace kavo::test {

// The steps at which the two scripted battles ask for a line along the bottom row of cards.
inline constexpr int kFirstMapLineStep = 17;
inline constexpr int kSecondMapLineStep = 5;

// Does what the step on the screen shows: taps a cover, draws the line that is asked for, or taps below the finger.
inline void obeyGuideStep(GameTest& game) {
    const auto isAt = [](TUTORIAL_LEAD_ID guide, int step) {
        return guides().isRunning(guide) && guides().currentStep() == step;
    };
    if (game.sees<CLayerLeadCover>()) {
        game.tap(Point(240, 400));
    } else if (isAt(kGuideFirstMap, kFirstMapLineStep) || isAt(kGuideSecondMap, kSecondMapLineStep)) {
        game.drag({{179, 729}, {300, 729}, {421, 729}});
    } else if (const Node* finger = game.find(ofClass<GuideFinger>())) {
        constexpr float kMeanHeightAboveTarget = 91.5f;
        game.tap(Point(finger->getPosition().x, kDesignSize.height - finger->getPosition().y + kMeanHeightAboveTarget));
    }
}

}  // namespace kavo::test
