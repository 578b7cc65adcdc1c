// The battle screen. It only coordinates: it builds the components in order, runs their frame steps in order, routes
// the touches and offers the hooks that the scripted battles override.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/BattleLayer.h"
#include "battle/BattleState.h"
#include "ui/ILayer.h"

namespace kavo {

class BattleComponent;
class CAvtEnemy;

enum class TouchPhase { Began, Moved, Ended };

class CLayerCombat : public ILayer {
public:
    static Ref<CLayerCombat> create();
    CLayerCombat();
    ~CLayerCombat() override;
    bool init();

    BattleState& state() { return m_state; }
    const BattleState& state() const { return m_state; }

    template <class Component>
    Component& part() const {
        return static_cast<Component&>(*m_componentsByKey.at(&kComponentKey<Component>));
    }

    // A plain node at (0, 0), made on first use.
    Node& layer(BattleLayer z);
    // Hides every sub-layer that exists, except those named.
    void hideLayersExcept(std::initializer_list<BattleLayer> kept);

    // An effect from "effects/" that reports to this screen: placed, hidden and still. Null for an empty name.
    CEffect* initEffectbyName(std::string_view name, Point position, int z);

    void change_combatStep(CombatStep step);
    void change_cardStep(CardStep step);
    void trigger_layerShake();

    // The enemy that the party is fighting; null on the road.
    CAvtEnemy* m_pCurEnemy = nullptr;

    // The hooks. Unless it says otherwise, each passes the call on to the component that owns the operation.
    virtual void callback_gameBegin();
    virtual void callback_playerCatchEnemy();
    virtual void callback_playerCatchBoss();
    virtual void callback_playerMoveEnd();
    virtual void callback_playerAttackEnd();
    virtual void callback_enemyAttackEnd();

    virtual void touchesBegan(Point point);
    virtual void touchesMoved(Point point);
    virtual void touchesEnded(Point point);
    virtual void touchesCancelled(Point point);

    virtual void trigger_moveCardTouchEnd(Point point, bool autoMove);
    virtual void trigger_playerMove(int kind, bool instant);
    virtual void enable_moveCard();
    virtual void disable_moveCard();

    virtual void trigger_combatCardActiveBegin(Point point, bool autoLine);
    virtual void trigger_combatCardActiveCancel();
    virtual void trigger_combatCardActiveConfirm();
    virtual void clear_combatCardActive();
    virtual void enable_combatCard();
    virtual void disable_combatCard();
    virtual bool check_combatCard_Available(int slot);
    virtual int get_randomCombatCardIndex() { return m_state.deck.nextCombatType(); }

    virtual void skillCastFinish();
    virtual void setRateDamage(DamageValue& damage, int hits);
    virtual void trigger_playerResult();

    // These only matter to a script.
    virtual bool isTouchCorrect(Point) { return true; }
    virtual bool canMove(int /*slot*/) { return true; }
    virtual bool isMagicCanCast(int /*hero*/) { return true; }
    virtual void tutorial_touchAvailable(bool& /*allowed*/) {}
    virtual void force_touchAvailable(bool& /*allowed*/) {}
    virtual void trigger_SkillCastUIShow() {}
    virtual void tutorialAutoBattleCheck() {}

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movement) override;
    void callback_avatar(CAvatar* figure, unsigned event, int index) override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    // Its address stands for the component's class.
    template <class Component>
    static inline char kComponentKey;

    template <class... Components>
    void createComponents();
    void startPlay();
    void enterInputState();
    void stepRoadPhase();
    void stepFightPhase();

    BattleStartLease m_lease;
    BattleState m_state;
    std::vector<std::unique_ptr<BattleComponent>> m_components;
    std::map<const char*, BattleComponent*> m_componentsByKey;
    std::map<BattleLayer, Node*> m_layers;
    bool m_bTouching = false;
};

}  // namespace kavo
