// The screen that decomposes (fenjie) a rare war soul into fragments.
#pragma once

#include <vector>

#include "roster/fragments/FragmentPage.h"

namespace kavo {

class CFenjieNotice;
class CLayerSoulList;

class CLayerFrag : public FragmentPage {
public:
    enum Button { kShopButton = 4, kSlotButton = 5, kAutoButton = 6, kDecomposeButton = 7, kComposeButton = 11 };

    static Ref<CLayerFrag> create() { return makeInitialized<CLayerFrag>(); }
    bool init();

    // The picker is done.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void buildEmptySlot();
    void showYields();
    void OnShopClick();
    void OnAddSoulClick();
    void OnAutoAddClick();
    void OnFenjieClick();
    void OnGotuHechengClick();
    // An id that names none of the player's war souls empties the slot.
    void choose(std::uint32_t uid);
    void refreshautolist();
    void resetlayer();

    Node* m_emptySlot = nullptr;
    WeakRef<Node> m_chosenIcon;
    CEffect* m_effect = nullptr;
    WeakRef<CLayerSoulList> m_picker;

    std::vector<std::uint32_t> m_candidates;
    std::size_t m_nextCandidate = 0;
    std::uint32_t m_chosenUid = 0;
    std::uint32_t m_fragmentsGained = 0;
    WeakRef<CFenjieNotice> m_resultNotice;
};

}  // namespace kavo
