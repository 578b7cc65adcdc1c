// The summon window: follows the summon's phases, and lets the centre's holder order the dragon against a direction.
#pragma once

#include "dragoncity/CityId.h"
#include "dragoncity/summon/SummonPhase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDragonSummonUI : public LayerDlg {
public:
    enum Tag {
        kCloseButton = 4,
        kFirstRankLine = 110,
        kPhaseTitle = 201,
        kRulesButton = 210,
        kFirstStep = 211,
        kCountdown = 220,
        // One of each for every direction, from the east clockwise.
        kEastBox = 310,
        kEastPicture = 410,

        kOrderButton = 320,
        kOrdererPanel = 330,
        kTargetPanel = 340,
        kCostPanel = 350,
        kOrderer = 360,
        kTarget = 361,

        kSummonPanel = 510,
        kSummoner = 511,
        kSummonCountdown = 512,
        kSummonPicture = 513,

        kLastHolder = 520,
        kLastBonus = 521,
        kBurningCountdown = 522,
        kBurningPicture = 523,
        kBurningPanel = 524,
    };

    static Ref<CDragonSummonUI> create() { return makeInitialized<CDragonSummonUI>(); }
    // The rules lie on the scene, and go with the window.
    ~CDragonSummonUI() override;
    bool init();
    void update(float dt) override;

    // Fills the summon ranking, the knights' list (qishibang).
    void SetQishibangDetail();
    // Records the player's own order once the server has accepted it.
    void refleshDragonCtl();

private:
    void layOutLabels();
    void followClock();
    void SetJieDuanDetailView(JieDuan phase);
    void SetJieDuanDetailInfo(SummonPhase now);
    void showOrder();
    void showBurnedFace(std::uint32_t face);
    void SetMenuItemType(std::uint32_t chosenFace);

    void OnChecked(std::uint32_t face);
    void OnBtnConfirmAttackClicked() const;
    void OnBtnRuleDescribeClicked();
    static void OnBtnCloseClicked();

    std::uint32_t m_chosenFace = kNoFace;
    std::uint32_t m_shownBurnedFace = kNoFace;
    WeakRef<Node> m_rulesDialog;
};

}  // namespace kavo
