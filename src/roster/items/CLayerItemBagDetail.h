// Shows what a gift pack holds, as a grid of rewards. War souls, fragments and equipment open their details.
#pragma once

#include "roster/mailType.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerItemBagDetail : public LayerDlg, public DlgBase {
public:
    enum Mode : unsigned { kViewOnly = 0, kWithUseButton = 1 };
    enum Tag { kTitle = 1, kBackButton = 2, kUseButton = 3, kRewardList = 30 };

    static Ref<CLayerItemBagDetail> create(unsigned mode) { return makeInitialized<CLayerItemBagDetail>(mode); }
    bool init(unsigned mode);

    void setDetailById(std::uint32_t classId);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void addEntry(Node& row, const mailType& reward, float left);
    void onEntryTapped(const mailType& reward);
    void OnClickSoul(std::uint32_t unitId) { showSoulDetailById(unitId); }
    void OnClickSoulFrag(std::uint32_t fragmentId);
    void OnClickEquipment(std::uint32_t cellId);
    void showSoulDetailById(std::uint32_t unitId);
    void useOwnedPack() const;

    std::uint32_t m_classId = 0;
};

// The usual way to show a pack: view only, over `parent`.
CLayerItemBagDetail* openPackDetail(Node* parent, std::uint32_t classId, int z = 200);

}  // namespace kavo
