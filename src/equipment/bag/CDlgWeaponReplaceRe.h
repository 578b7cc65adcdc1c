// The replacement list: the player's items with their figures, one to a row, in tabs by where they are worn.
#pragma once

#include <array>
#include <vector>

#include "equipment/bag/ReplacementRow.h"
#include "equipment/serverWeaponInfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CTableViewDelegate;

class CDlgWeaponReplaceRe : public LayerDlg, public DlgBase {
public:
    // What a tap on a row opens. The first lists only what the hero can wear.
    enum DlgType { kChange = 0, kStrengthen = 1, kEvolve = 2, kPlainList = 3 };

    enum Tag { kBackButton = 1, kTitle = 20, kFirstTab = 23, kList = 37, kFirstTabPicture = 83 };

    static Ref<CDlgWeaponReplaceRe> create(std::uint32_t heroUid, DlgType type) {
        return makeInitialized<CDlgWeaponReplaceRe>(heroUid, type);
    }
    bool init(std::uint32_t heroUid, DlgType type);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    static constexpr int kTabs = 4;

    void dlgreset();
    void resetvector();
    void resettableviewui();
    void Reflash();
    void resetMenuItemType();

    void onTableLabelClicked(int tab);
    void tableCellTouched(unsigned index);
    void onBtnShowClicked(unsigned index) const;
    // Null past the end of the current tab.
    const serverWeaponInfo* itemAt(unsigned index) const;

    std::uint32_t m_heroUid = 0;
    DlgType m_type = kPlainList;
    int m_tab = 0;
    std::uint32_t m_selectedItemId = 0;
    std::array<std::vector<serverWeaponInfo>, kTabs> m_lists;

    ReplacementRow m_viewpoint;
    CTableViewDelegate* m_rows = nullptr;
    LayerDlg* m_emptyCover = nullptr;
};

}  // namespace kavo
