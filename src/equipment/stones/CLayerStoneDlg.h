// Shows a rune stone and offers to wear it in the slot that the player chose.
#pragma once

#include "equipment/stones/StoneInfo.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerStoneDlg : public LayerDlg {
public:
    static Ref<CLayerStoneDlg> create() { return makeInitialized<CLayerStoneDlg>(); }
    bool init();

    // `empty` tells whether the slot holds no stone yet.
    void SetStoneIdx(const StoneInfo& stone, std::uint8_t slot, bool empty);

private:
    void wear();

    std::uint32_t m_stoneId = 0;
    std::uint8_t m_slot = 0;
};

}  // namespace kavo
