// The script of map 1001, a new player's first battle. Its guide teaches moving, attacking, healing and linking cards.
//
// A guide call that does not fit the guide's current step changes nothing, so each event simply makes every call that
// may be due then.
#pragma once

#include <initializer_list>
#include <optional>

#include "battle/tutorial/CLayerCombatTutorial.h"
#include "ui/guide/GuideId.h"
#include "ui/guide/GuideStep.h"

namespace kavo {

class CLayerCombatFirstMap : public CLayerCombatTutorial {
public:
    static Ref<CLayerCombatFirstMap> create();
    bool init();

    void update(float dt) override;

    void callback_gameBegin() override;
    void enable_moveCard() override;
    void enable_combatCard() override;
    void trigger_playerMove(int kind, bool instant) override;
    void callback_playerCatchEnemy() override;
    void callback_playerCatchBoss() override;
    void trigger_combatCardActiveConfirm() override;
    void trigger_SkillCastUIShow() override;
    void skillCastFinish() override;
    void trigger_playerResult() override;

    void setRateDamage(DamageValue& damage, int hits) override;
    int get_randomCombatCardIndex() override;
    bool canMove(int /*slot*/) override { return true; }
    bool isMagicCanCast(int /*hero*/) override { return false; }

protected:
    struct ScriptStep {
        std::string_view textKey;
        Rect highlight;
    };

    static constexpr Rect kLastThreeCards{131, 23, 336, 95};
    static constexpr CoverTiming kUntilTapped{.autoFinish = true};
    static constexpr CoverTiming kTapAfterASecond{.delay = 1, .waitForDelay = true};

    void nextState() override { ++m_tutorialState; }
    bool canCombat(int /*slot*/) override { return true; }
    void isCombatCardCorrect(bool& accepted) override;
    void tutorialPPT(float dt) override;
    // The type of the combat card with that number; none leaves it to the cycle of the five types.
    virtual std::optional<int> scriptedCard(int number) const;

    // Builds the battle. A player who has already been through the guide fights with the tutorial's own heroes.
    bool initBattle(TUTORIAL_LEAD_ID guide);
    // The steps are numbered from 0, in order.
    void startGuide(TUTORIAL_LEAD_ID guide, std::initializer_list<ScriptStep> steps);
    // Passes whatever steps are left, so that a win ahead of the script does not leave the touches locked.
    static void completeGuide(TUTORIAL_LEAD_ID guide);
    // A step that covers the screen, with its text up high and an effect below it.
    static void explain(TUTORIAL_LEAD_ID guide, int step, CoverTiming timing, GuideEffect effect);
    // -1 while no guide runs.
    static int guideStep();

    Rect cardRect(int slot) const;
    bool isLineThrough(std::initializer_list<int> slots) const;
    // Each hit takes that share of the enemy's life; none lets the rules decide.
    void setDamageShare(std::optional<float> share);

private:
    void pointAtHero(int step, Job job, std::string_view textKey) const;
    void offerStaffCard() const;
    void offerArrowCard() const;

    int m_cardsDealt = 0;
};

}  // namespace kavo
