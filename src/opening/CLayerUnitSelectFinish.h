// The starting-team page: the player's first four heroes, and the button that leads into the main state.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class Label;
class Sprite;
struct ObjectUnitInfo;

class CLayerUnitSelectFinish : public LayerDlg {
public:
    static Ref<CLayerUnitSelectFinish> create() { return makeInitialized<CLayerUnitSelectFinish>(); }
    bool init();

private:
    struct Slot {
        std::uint32_t unitId = 0;
        CAvatar* figure = nullptr;
        Node* frame = nullptr;
    };

    void addSlot(const ObjectUnitInfo& unit, Menu& buttons);
    void refreshUI(std::size_t index);
    void onAvtClick(std::size_t index);
    void onOkClick();

    // Fewer than four when the player owns fewer heroes.
    std::vector<Slot> m_slots;
    Label* m_name = nullptr;
    Sprite* m_jobPicture = nullptr;
};

}  // namespace kavo
