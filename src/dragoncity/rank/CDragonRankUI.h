// The dragon city's day and week rankings, with the player's own rank, its reward and the time until each closes.
#pragma once

#include <array>

#include "dragoncity/rank/DragonRanking.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class SpriteNums;

class CDragonRankUI : public LayerDlg, public DlgBase {
public:
    // The week's tab and titles follow the day's.
    enum Tag {
        kCloseButton = 4,
        kDayTab = 5,
        kDayTitleOn = 7,
        kDayTitleOff = 9,
        kMyValue = 12,
        kMyScore = 13,
        kMyRank = 14,
        kMyPlace = 15,
        kCountdown = 16,
        kRulesButton = 17,
        kList = 30,
    };

    static Ref<CDragonRankUI> create() { return makeInitialized<CDragonRankUI>(); }
    ~CDragonRankUI() override;
    bool init();

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void buildHeader();
    void setTimeRemain();
    void markTab(TypeDragonRank selected);
    void RefreshRankView(TypeDragonRank type);

    void onCheckClick(TypeDragonRank type);
    void onExplainClick();

    TypeDragonRank m_nCurTab = kDragonDayRank;
    // Both by `TypeDragonRank`.
    std::array<DragonRanking, 2> m_rankings;
    std::array<std::uint32_t, 2> m_secondsLeft{};
    // Each gathers the time towards its countdown's next second.
    std::array<float, 2> m_ticks{};

    SpriteNums* m_pMyRankNum = nullptr;
    Node* m_pAwardNode = nullptr;
    std::string m_noPlaceText;
    WeakRef<Node> m_rulesPopup;
};

}  // namespace kavo
