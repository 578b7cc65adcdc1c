// The equipment bag: the player's items as a grid of icons, in tabs by job. Its type decides what a tap on one does.
#pragma once

#include <optional>

#include "equipment/WeaponGrid.h"
#include "equipment/bag/BagLists.h"
#include "equipment/bag/ForgePanel.h"
#include "equipment/bag/WeaponSale.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct ObjectUnitInfo;

class CDlgWeaponReplaceSel : public LayerDlg, public DlgBase {
public:
    enum DlgType {
        kForHero = 0,     // offers the item to one hero
        kHub = 1,         // has the pages view (chakan), strengthen (qianghua) and forge (zhuzao), and sells
        kEvolve = 2,      // opens the evolution dialog
        kPlainList = 3,   // opens the item dialog
        kCandidates = 4,  // lists the table rows that the server names, in tabs by where they are worn
    };

    enum Tag {
        kBackButton = 1,
        kTitle = 20,
        kFirstTab = 24,
        kFirstTabLabel = 83,
        kSellModeButton = 100,
        kSellButton = 101,
        kStrengthenRulesButton = 102,
        kForgeRulesButton = 103,
        kViewPageButton = 200,
        kStrengthenPageButton = 201,
        kForgePageButton = 202,
        kList = 300,
    };

    // Only `kForHero` needs the hero.
    static Ref<CDlgWeaponReplaceSel> create(std::uint32_t heroUid, DlgType type) {
        return makeInitialized<CDlgWeaponReplaceSel>(heroUid, type);
    }
    bool init(std::uint32_t heroUid, DlgType type);

    // Takes the hub straight to its strengthen page. False, after a tip, while that is locked.
    bool createDlgQianghua();

    void refreshlayer() override { refalshUI(); }
    void update(float dt) override;
    bool ccTouchBegan(const Touch& touch) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void bindHubButtons();
    void addCover();
    Rect coverShield() const;
    void startGuides();

    const ObjectUnitInfo* hero() const;
    int tabCount() const { return m_type == kHub ? kBagTabs : kJobTabs; }

    void refalshUI(ListScroll scroll = ListScroll::ToTop);
    void resetvector();
    void Reflash(ListScroll scroll = ListScroll::ToTop);
    void drawEntry(std::size_t index);
    void resetMenuItemType(int tab);

    void showPage(BagPage page, const Rect& listView);
    void showPageButtons();
    void onBtnChakanClicked();
    void onBtnQianghuaClicked();
    void onBtnZhuzaoClicked();
    void onWeaponSellClicked();
    void showSellControls(bool selling);
    void onBackClicked();

    void onTableLabelClicked(int tab);
    void tableCellTouched(std::optional<std::size_t> index);
    void openDialogFor(const serverWeaponInfo& item);

    template <class Reply>
    void patchLists(const Reply& reply);
    void onEquipReply(Packet& packet);
    void onCandidates(Packet& packet);
    void onSaleMessage(Packet& packet);

    DlgType m_type = kHub;
    std::uint32_t m_heroUid = 0;
    BagPage m_page = BagPage::View;
    int m_tab = 0;
    std::vector<std::uint32_t> m_candidateIds;
    BagLists m_lists;

    WeaponGrid m_grid;
    LayerDlg* m_emptyCover = nullptr;
    ForgePanel m_forge{*this};
    std::optional<WeaponSale> m_sale;  // while the sell mode is on
    bool m_hasSlidIn = false;
};

}  // namespace kavo
