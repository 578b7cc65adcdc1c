// Shows what an item is, or what a pack holds. Opened from the item bag, it lets the player use a pack.
#pragma once

#include "render/TextAlignment.h"
#include "roster/mailType.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

// The stack that the use button takes from. The item bag sets it.
inline std::uint32_t itemNo = 0;

class CLayerItemDetail : public LayerDlg, public DlgBase {
public:
    enum Mode : unsigned { kFromBag = 1, kDisplayOnly = 2 };
    enum Tag { kUseButton = 50001, kBackButton = 50002, kDescription = 50003, kName = 50004 };

    static Ref<CLayerItemDetail> create() { return makeInitialized<CLayerItemDetail>(); }
    bool init();

    void RefreshItemInfo(std::uint32_t classId, unsigned mode);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void showText(Tag tag, std::string_view text, float width, TextAlignment alignment);
    static void m_pBtnUseClick();
    void announce(const std::vector<mailType>& rewards);

    CEffect* m_useEffect = nullptr;
    WeakRef<Node> m_icon;
};

}  // namespace kavo
