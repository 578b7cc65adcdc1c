// What the world-boss fight shows in place of the ordinary battle's controls: the boss's life, the damage ranking,
// the buttons and the countdown to the party's revival.
#pragma once

#include "battle/CLayerCombat.h"
#include "battle/worldboss/WorldBossMessages.h"

namespace kavo {

class CNumber;
class Label;

class WorldBossHud {
public:
    enum class Button { None, Inspire, Leave, AutoChallenge, Challenge, ReviveNow };

    void build(CLayerCombat& screen);
    void refresh_worldBossUI(const WorldBossStatus& status);

    // Shows the challenge button, the revive-now button or neither; the two share their place.
    void offer(Button button);
    bool offersChallenge() const { return m_challenge->isVisible(); }
    void hideInspireButton() { m_inspire->setVisible(false); }
    void setAutoChallenge(bool on);
    bool isAutoChallenge() const { return m_autoOn->isVisible(); }

    void showDeathBanner(bool shown) { m_deathBanner->setVisible(shown); }
    bool isDeathBannerShown() const { return m_deathBanner->isVisible(); }
    void showCountdown(int seconds);

    // The button that the touch has just released.
    Button touch(Point point, TouchPhase phase);
    // The same for Leave alone, which works before the fight is open.
    bool touchLeave(Point point, TouchPhase phase);

private:
    struct RankRow {
        Label* name = nullptr;
        Label* share = nullptr;
    };

    void buildLifeBar(Node& parent);
    void buildRanking(Node& parent);
    void buildControls(CLayerCombat& screen, Node& parent);

    Node* m_lifeBar = nullptr;
    std::array<RankRow, kWorldBossRanks> m_ranks;
    Label* m_damage = nullptr;
    Label* m_inspiration = nullptr;

    Node* m_leave = nullptr;
    Node* m_inspire = nullptr;
    Node* m_autoOff = nullptr;
    Node* m_autoOn = nullptr;
    CEffect* m_autoEffect = nullptr;
    Node* m_challenge = nullptr;
    Node* m_reviveNow = nullptr;

    Node* m_deathBanner = nullptr;
    CNumber* m_countdown = nullptr;
};

}  // namespace kavo
