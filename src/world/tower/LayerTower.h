// The tower: nine floors of ten stages, fought one after the other or swept up to the best position ever reached.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"
#include "world/tower/TowerMessages.h"

namespace kavo {

class CCheckBox;
class CCNodePastry;
class LayerAutoTower;

class LayerTower : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 2,
        kResetButton = 3,
        kFloorStep = 100,  // times the floor's number
        kCurrentCaption = 3028,
        kBestCaption,
        kCurrentLabel = 10000,
        kBestLabel,
        kAutoBox = 11000,
        kLineupButton = 20000,
        kBeginButton,
        kSweepsText = 65530,
        kResetsText,
    };

    static Ref<LayerTower> create() { return makeInitialized<LayerTower>(); }
    bool init();

    // After a battle: tells of the floor's reward if the battle has completed one.
    void setBattleRes(std::uint32_t mapId, std::uint8_t stars);
    // The show of a sweep has been closed.
    void onSweepShown();
    void reflashUI();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void reflashPro();
    void reflashDown();
    CCNodePastry& richText(Tag tag, const Rect& box);

    void onReSetClicked() const;
    void onbeginClick() const;

    void onState(Packet& packet);
    void onReset(Packet& packet);
    void onSweep(Packet& packet);
    void showSweep(const Activity_Tower::SweepReply& reply);

    Activity_Tower::TowerState m_state;
    CCheckBox* m_autoBox = nullptr;
    // One show at a time: a later sweep takes the place of the one under way.
    WeakRef<LayerAutoTower> m_sweepShow;
};

}  // namespace kavo
