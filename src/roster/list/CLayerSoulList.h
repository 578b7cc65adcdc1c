// The grid of all owned war souls. From the lobby it is the war-soul screen, where they are viewed, sold, levelled up
// and evolved; for any other screen it is the picker.
#pragma once

#include <memory>
#include <vector>

#include "roster/list/SoulListing.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CEffect;
class CLayerLittlePartner;
class GrowthPanels;
class SoulGrid;
enum class GrowthMode;

class CLayerSoulList : public LayerDlg, public DlgBase {
public:
    // As `extra`: the pick may become a partner.
    static constexpr unsigned kPartnerMode = 1;

    // Empties `g_vecSeluid`, and lists nothing until `setParameter`.
    static Ref<CLayerSoulList> create(std::uint32_t excludedUid = 0, bool tabBar = false, unsigned extra = 0);
    CLayerSoulList();
    ~CLayerSoulList() override;
    bool init(std::uint32_t excludedUid, bool tabBar, unsigned extra);

    // Those in `g_vecSeluid` at this moment stay taken, however the list is sorted later.
    void setParameter(unsigned maxPicks, PickRules rules);

    // On OK and on Back the owner's `refreshlayer` is called, which reads `picks` and removes the list.
    ILayer* getOwener() const { return m_owner.get(); }
    void setOwener(ILayer* owner) { m_owner = owner; }
    // In pick order; empty after Back.
    const std::vector<std::uint32_t>& picks() const;

    void OnBtnSellStartClick();
    // The server has agreed to the sale, or to more capacity.
    void SellUnit();
    void BuySlot();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void SetView();
    void showControls();
    void showPickButtons();
    void showCount(std::size_t count);
    CLayerLittlePartner* partnerScreen() const;

    void onCellTapped(const ObjectUnitInfo& unit);
    std::string_view teamChangeRefusal(const ObjectUnitInfo& unit) const;
    void selectCell(const ObjectUnitInfo& unit);
    void SelectSell(const ObjectUnitInfo& unit);
    void OnBtnSellClick();
    void OnBtnAddBagClick();
    void CheckQuality(const ObjectUnitInfo& unit);
    void setSelling(bool selling);
    void OnBtnSortClick();
    void OnBtnOkClick();
    void OnBtnBackClick();

    void OnBtnSoulChakanClick();
    void OnBtnSoulShengjiClick();
    void OnBtnSoulJinhuaClick();
    void OnBtnZuobianClicked();
    void OnBtnSelectSoulClicked();
    void onBtnokClicked();
    void openPanel(GrowthMode mode);
    void returnToPanel();

    SoulQuery m_query;
    // The sort button that shows: a panel hides them all, and the grid comes back with the first, whatever the order.
    SortMode m_sortButton = SortMode::Quality;
    bool m_hasTabs = false;
    bool m_partnerMode = false;
    bool m_selling = false;
    std::unique_ptr<SoulGrid> m_grid;
    std::unique_ptr<GrowthPanels> m_panels;
    std::vector<CEffect*> m_capacityEffects;
    WeakRef<ILayer> m_owner;
};

// The list that was made last, while it exists.
inline WeakRef<CLayerSoulList> g_pSoulList;

// Opens a picker as a child of its owner.
CLayerSoulList* openSoulPicker(ILayer& owner, unsigned maxPicks, PickRules rules, int z);

// For the owner's `refreshlayer`: removes the picker, if there is one, and gives what was picked in it.
std::vector<std::uint32_t> closeSoulPicker(WeakRef<CLayerSoulList>& picker);

}  // namespace kavo
