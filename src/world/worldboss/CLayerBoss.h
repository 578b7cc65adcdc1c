// The hall in front of the world-boss fight: the boss that is up, the damage ranking and the player's party.
#pragma once

#include "roster/ObjectUnitInfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSoulList;
struct DamageRank;
struct WorldBossInfo;

class CLayerBoss : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kFirstSlotButton = 8003,
        kBackButton = 8030,
        kRewardButton = 8040,
        kLuckyButton = 8045,
        kGoButton = 8400
    };

    static Ref<CLayerBoss> create() { return makeInitialized<CLayerBoss>(); }
    ~CLayerBoss() override;
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    // The player has left the picker of a replacement.
    void refreshlayer() override;

private:
    void SetTeamInfo();
    void onBossInfo(const WorldBossInfo& info);
    void showRanking(const std::vector<DamageRank>& ranking);
    void showBoss(std::uint32_t mapId);
    void refreshGoButton();

    void OnBtnBackClick();
    void OnBtnRewardClick();
    void OnBtnLuckyClick();
    // Dizi: a member of the party.
    void OnBtnDiziClick(std::uint32_t slot);
    void OnBtnChangeClick();
    void OnBtnDetailClick();

    WeakRef<CAnim> m_boss;
    ObjectUnitInfo m_selected;
    WeakRef<Node> m_unitDialog;
    WeakRef<Node> m_rewardPanel;
    WeakRef<Node> m_luckyPanel;
    WeakRef<CLayerSoulList> m_picker;
};

}  // namespace kavo
