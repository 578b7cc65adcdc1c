// The screen of one activity dungeon: its difficulties, and the progress and rewards of the selected one. Starting
// opens that difficulty's map choice on top of it.
#pragma once

#include <string>
#include <vector>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"
#include "world/activity/ActivityMessages.h"
#include "world/activity/RewardPreview.h"

namespace kavo {

class ClayerActivityDetail;

class CLayerActivity : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kNameLabel = 1,
        kCloseButton,
        kBackground,
        kRulesButton,
        kDifficultyList,
        kLineupButton,
        kContinueButton,
        kStartButton,
        kProgressLabel = 10,
        kStarsLabel,
        kScheduleButton,
    };

    static Ref<CLayerActivity> create() { return makeInitialized<CLayerActivity>(); }
    bool init();

    // The opener calls it once.
    void SetActivityDetail(int type);
    // After a battle on this map: goes straight on to its map choice.
    void EnterRefreshActivity(int type, std::uint32_t mapId);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void SetActivityName(std::string name);

    void FillEnterAccess(const std::vector<ActivityLevel>& levels);
    void QuestCellClick(std::size_t row);
    void markSelectedRow();
    void showSelectedRow();
    void SetProgress(const ActivityDetail& row);
    void SetActGift(const ActivityDetail& row);

    void start();
    void onEnterReply(const EnterActivityReply& reply);
    void openMapChoice(std::uint32_t typeNumber, std::uint32_t difficulty, const std::string& name, std::size_t row);

    int m_type = 0;
    std::string m_name;
    std::size_t m_selectedRow = 0;
    std::vector<WeakRef<Node>> m_rowMarkers;
    Node* m_rewardNode = nullptr;
    RewardPreview m_rewards;
    // One map choice at a time: a later entry reply takes the place of the one open.
    WeakRef<ClayerActivityDetail> m_mapChoice;
};

}  // namespace kavo
