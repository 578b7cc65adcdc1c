// Today's tasks with their progress and shortcuts, and the three boxes that their points open.
#pragma once

#include "shop/daily/TaskRow.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDlgReSureTip;

class CLayerDaily : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 2,
        kFirstBoxPicture = 10,
        kFirstBoxButton = 20,
        kPointsHeader = 30,
        kPointsBar = 40,
        kTaskList = 100,
    };

    static Ref<CLayerDaily> create() { return makeInitialized<CLayerDaily>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void refreshList();
    void showPoints();
    void resetBoxType();

    void OnBtnBoxClick(std::size_t box) const;
    void OnBtnAttackClick(std::uint32_t taskId);
    void onBtnBackClick();

    void onBoxOpened(Packet& packet);
    void onRewardGranted(Packet& packet);

    TaskRow m_rows;
    CEffect* m_claimEffect = nullptr;
    std::int64_t m_points = 0;
    std::int32_t m_openActivity = -1;
    // One summary at a time: a later grant takes the place of the one shown.
    WeakRef<CDlgReSureTip> m_summary;
};

}  // namespace kavo
