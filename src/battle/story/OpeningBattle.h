// The opening battle: four preset heroes play a scripted fight under a series of captions, until it ends or the
// player skips it. In any other battle this builds nothing.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class OpeningBattle : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // The record of the hero that stands in for the player's own in that slot.
    static ObjectUnitInfo presetHero(std::size_t slot);
    // One hit of random strength, as both sides deal here.
    static DamageValue randomBlow(int factor = 1);

    // Every frame while the fight waits for the heroes to act.
    void stepFight();
    void trigger_leaveOpenCGTouched(Point point, TouchPhase phase);

private:
    void hide_AllUI_OpenCG();
    void showCaptions();
    void callback_openCG();

    Node* m_pOpenCGSkip = nullptr;
    int m_nOpenCGStep = 0;
};

}  // namespace kavo
