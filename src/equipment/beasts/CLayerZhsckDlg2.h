// Shows the summon beast (zhaohuanshou) in a battle position, and leads on to its details or to choosing another.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerZhsckDlg2 : public LayerDlg {
public:
    static Ref<CLayerZhsckDlg2> create(std::uint8_t position, std::uint32_t beastId) {
        return makeInitialized<CLayerZhsckDlg2>(position, beastId);
    }
    bool init(std::uint8_t position, std::uint32_t beastId);

    void RefreshSummon(std::uint32_t beastId);

private:
    void onChangeClick();
    void onDetailClick();

    std::uint8_t m_position = 0;
    std::uint32_t m_beastId = 0;
};

}  // namespace kavo
