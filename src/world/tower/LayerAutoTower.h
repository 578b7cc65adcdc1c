// Shows, stage by stage, an automatic sweep of the tower that the server has already carried out. The player may pay
// to see the rest at once.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"
#include "world/tower/SweepList.h"

namespace kavo {

class LayerAutoTower : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 2,
        kFinishButton,
        kStatePicture = 11,
        kProgressBar = 20,
        kFirstFloorMarker,
        kRunner = 40,
        kPositionLabel = 100,
        kGoalLabel,
        kPriceLabel = 200,
        kLog = 1000,
    };
    using Rewards = std::vector<Activity_Tower::tower_reward>;

    // From the position before the sweep to the one after it, as map ids.
    static Ref<LayerAutoTower> create(std::uint32_t from, std::uint32_t to, const Rewards& rewards) {
        return makeInitialized<LayerAutoTower>(from, to, rewards);
    }
    bool init(std::uint32_t from, std::uint32_t to, const Rewards& rewards);

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    bool finished() const { return m_shown == m_stages.size(); }

    void onlyProTick();
    // Shows and logs the next stage.
    void completeOnefb();
    void showFloor(int floor);
    void setProNum(int percent);
    // The running figure is a hunluo, the game's mascot.
    void hunluobeginjump(bool running);
    void ShowReturnBtn(bool showBack);
    void addtxtlinetoline(const std::string& text, bool isPicture = false);
    void layOutLog();

    void onBackClicked();

    std::vector<Activity_Tower::rewardunit> m_stages;
    std::size_t m_shown = 0;  // how many of them
    int m_tick = 0;
    float m_secondsSinceTick = 0;
};

}  // namespace kavo
