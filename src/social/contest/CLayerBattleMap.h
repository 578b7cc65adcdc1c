// The map of the stronghold contest, with a page each for the main cities, the vassal cities and the player's notes.
#pragma once

#include <array>

#include "social/contest/Contest.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CCheckBox;

class CLayerBattleMap : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerBattleMap> create() { return makeInitialized<CLayerBattleMap>(); }
    bool init();

    // Tells of the duel just won, and offers its city.
    void showwintip(std::uint32_t wonGold);

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    enum Page { kMainPage, kVassalPage, kNotesPage };
    using Boxes = std::array<CCheckBox*, 3>;

    void addSortBoxes();
    void ChangePage(Page page);
    void RefreshSmallMap(VassalOrder order);
    void showHoldings();

    void QuestCellClick(unsigned index);
    void openCity(const BattleDetail& city);

    void onContestState(Packet& packet);
    void onOccupied(Packet& packet);
    void onChanceBought(Packet& packet);

    Contest m_contest;
    std::vector<BattleDetail> m_vassalList;
    VassalOrder m_sortKind = VassalOrder::ById;
    std::uint32_t m_chances = 0;
    float m_protectionClock = 0;
    float m_cityClock = 0;

    Boxes m_pageBoxes{};
    Boxes m_sortBoxes{};
    Menu* m_sortMenu = nullptr;
};

}  // namespace kavo
