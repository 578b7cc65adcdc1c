// The presentation of a win: the fanfare, the panel on which gold and experience are counted in, and the stars.
#pragma once

#include <optional>

#include "battle/BattleComponent.h"
#include "battle/outcome/ExpGauge.h"
#include "battle/outcome/ResultStars.h"

namespace kavo {

struct Hero;

class ResultPanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    // One step of the counting, while it runs.
    void update();
    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

    void setRewards(const BattleRewards& rewards);
    void present();
    void touch(Point point, TouchPhase phase);

private:
    void buildPlayerGauge();
    void buildHeroGauge(const Hero& hero);
    CEffect* addEffect(std::string_view name, Point at, int above = 0);

    void continueFanfare(std::string_view completed);
    void callback_playerResult1();  // the fanfare starts
    void callback_playerResult2();  // the panel slides in
    void callback_playerResult3();  // its figures appear, and the counting follows
    void callback_playerResult6();  // the stars land
    void callback_playerResult8();  // on to the rewards

    CEffect* m_fanfare = nullptr;
    CEffect* m_fireworks = nullptr;

    Node* m_panel = nullptr;
    Node* m_playerFigures = nullptr;
    Node* m_heroFigures = nullptr;
    Node* m_share = nullptr;
    Node* m_continue = nullptr;
    std::optional<ExpGauge> m_playerGauge;
    std::vector<ExpGauge> m_heroGauges;  // in the order of `Heroes::all`
    ResultStars m_stars;

    int m_nResultStars = 0;
    int m_threeStarReward = 0;
    bool m_bResultCounting = false;
    Tally m_gold;
    Tally m_exp;
    Tally m_heroExp;
};

}  // namespace kavo
