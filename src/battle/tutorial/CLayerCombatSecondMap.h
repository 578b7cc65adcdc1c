// The script of map 1002, a new player's second battle. Its guide teaches combos, active skills and auto battle.
#pragma once

#include "battle/tutorial/CLayerCombatFirstMap.h"

namespace kavo {

class CLayerCombatSecondMap : public CLayerCombatFirstMap {
public:
    static Ref<CLayerCombatSecondMap> create();
    bool init();

    void enable_moveCard() override;
    void enable_combatCard() override;
    void trigger_playerMove(int kind, bool instant) override;
    void trigger_combatCardActiveConfirm() override;
    void trigger_SkillCastUIShow() override;
    void skillCastFinish() override;
    void tutorialAutoBattleCheck() override;
    void trigger_playerResult() override;

    bool isMagicCanCast(int /*hero*/) override { return true; }

private:
    void isCombatCardCorrect(bool& accepted) override;
    void tutorialPPT(float dt) override;
    std::optional<int> scriptedCard(int number) const override;
};

}  // namespace kavo
