// The rune-stone screen. Its four tabs lead to the worn stones, the divination, the owned stones and the chip exchange.
#pragma once

#include "equipment/stones/ChipExchangePage.h"
#include "equipment/stones/DivinationPage.h"
#include "equipment/stones/WornStonesPage.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerStone : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerStone> create() { return makeInitialized<CLayerStone>(); }
    bool init();

    // Selects the first tab.
    void CheckOne() { selectTab(kWornPage); }
    // Rebuilds the page of the owned stones.
    void RefreshStoneList();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    enum Page { kNoPage = -1, kWornPage, kDivinationPage, kOwnedPage, kChipPage, kPageCount };

    // The slot that the next stone tapped is for.
    struct SlotChoice {
        std::uint8_t slot;
        bool empty;
    };

    void declareGuide();
    void startReview();
    void selectTab(Page page);
    void CheckIdx(Page page);
    void onSlotTapped(SlotChoice choice);
    void onStoneTapped(const StoneInfo& stone);
    void onStoneWorn(Packet& packet);
    void close();

    WornStonesPage m_worn{*this};
    DivinationPage m_divination{*this};
    ChipExchangePage m_chips{*this};
    Page m_page = kNoPage;
    std::optional<SlotChoice> m_slotChoice;
};

}  // namespace kavo
