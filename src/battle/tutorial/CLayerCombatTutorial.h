// The battle screen with the hooks by which a script decides which cards may be played, which line is accepted and
// how hard the party hits. By itself it is the new player's introductory battle.
#pragma once

#include <vector>

#include "battle/CLayerCombat.h"

namespace kavo {

class CLayerCombatTutorial : public CLayerCombat {
public:
    static Ref<CLayerCombatTutorial> create();
    bool init();

    void update(float dt) override;

    void enable_moveCard() override;
    void enable_combatCard() override;
    void clear_combatCardActive() override;
    void trigger_combatCardActiveConfirm() override;
    void skillCastFinish() override;
    void callback_playerCatchBoss() override;

    int get_randomCombatCardIndex() override { return kCardSword; }
    bool canMove(int /*slot*/) override { return false; }
    bool isMagicCanCast(int hero) override;
    void tutorial_touchAvailable(bool& allowed) override { allowed = true; }
    void force_touchAvailable(bool& allowed) override;

protected:
    virtual void nextState() {}
    virtual bool canCombat(int /*slot*/) { return false; }
    // May refuse the line that is being released.
    virtual void isCombatCardCorrect(bool& /*accepted*/) {}
    // Every frame: sets how hard the party hits.
    virtual void tutorialPPT(float /*dt*/) {}

    int m_tutorialState = -1;

private:
    void offerCard(Node& card, bool playable);
    void clearShakeList();

    // The cards that can be played now.
    std::vector<Node*> m_shakeList;
};

}  // namespace kavo
