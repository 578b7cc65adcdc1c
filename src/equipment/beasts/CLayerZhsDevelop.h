// The development screen, where a summon beast (zhaohuanshou) gains experience by eating mushrooms.
#pragma once

#include <optional>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct BeastFed;

class CLayerZhsDevelop : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerZhsDevelop> create() { return makeInitialized<CLayerZhsDevelop>(); }
    bool init();

    // Shows the stock of mushrooms.
    void Refresh();
    // Makes the beast at that place in the player's list the one to feed; an index past its end is ignored.
    void refreshSummon(std::size_t index);

    void refreshAnimLayer() override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void feed(std::uint8_t feedCode);
    void onFed(const BeastFed& reply);

    std::optional<std::size_t> m_beastIndex;
};

}  // namespace kavo
