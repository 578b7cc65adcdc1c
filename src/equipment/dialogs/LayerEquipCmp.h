// Compares an item with what the team's heroes of its job wear in the same place, and puts it on one of them.
#pragma once

#include "equipment/serverWeaponInfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct ObjectUnitInfo;

class LayerEquipCmp : public LayerDlg, public DlgBase {
public:
    // Null for an item without a table row.
    static Ref<LayerEquipCmp> create(const serverWeaponInfo& item) { return makeInitialized<LayerEquipCmp>(item); }
    bool init(const serverWeaponInfo& item);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void refalshUI();
    void showOfferedItem();
    void fillRow(Node& row, const ObjectUnitInfo& hero);
    void onEquipClicked(std::uint32_t unitUid);

    serverWeaponInfo m_item;
};

}  // namespace kavo
