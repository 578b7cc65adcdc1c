// Upgrades a rune stone by feeding others to it, with a preview of the level that it reaches.
#pragma once

#include "equipment/stones/StoneFeed.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerStoneDlg2 : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerStoneDlg2> create() { return makeInitialized<CLayerStoneDlg2>(); }
    bool init();

    void SetStone(const StoneInfo& target, std::vector<StoneInfo> candidates);

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    struct Cell {
        Node* stone;
        Node* tickMark;
    };

    void RefreshStoneInfo();
    void RefreshStoneList();
    void showTicks();
    void setBusy(bool busy);

    void onCandidateTapped(std::size_t index);
    void onSelectAll(std::uint32_t quality);
    void feed();
    void onFed(Packet& packet);
    void onStonesArrived();
    void startOver(const StoneInfo& target);
    void startOverFromModel();

    StoneFeed m_feed;
    std::vector<Cell> m_cells;            // by candidate
    std::array<bool, 2> m_allSelected{};  // by quality
    CEffect* m_burst = nullptr;
    CEffect* m_banner = nullptr;
    bool m_busy = false;
    // The stone lists that were asked for after an upgrade and have yet to arrive.
    int m_listsDue = 0;
};

}  // namespace kavo
