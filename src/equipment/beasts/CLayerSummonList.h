// The grid of the player's summon beasts, to look at one or to choose one.
#pragma once

#include <optional>

#include "ui/LayerDlg.h"

namespace kavo {

class Sprite;
struct Summmon;

class CLayerSummonList : public LayerDlg {
public:
    // The modes that choose for a battle position have its number.
    enum class Mode : std::uint8_t { View = 0, FirstPosition = 1, SecondPosition = 2, Development = 3 };

    static Ref<CLayerSummonList> create(Mode mode) { return makeInitialized<CLayerSummonList>(mode); }
    bool init(Mode mode);

    void RefreshList();
    // The beast's id for a position, its index in the player's list for development.
    std::optional<std::uint32_t> choice() const { return m_choice; }

private:
    void addBeast(Node& row, std::size_t index);
    Sprite* addIcon(Node& row, const Summmon& beast, float x) const;
    void tintIcons();
    void onBeastClick(std::size_t index);

    Mode m_mode = Mode::View;
    std::vector<WeakRef<Node>> m_icons;  // one for each beast; null where it has no picture
    std::optional<std::uint32_t> m_choice;
};

}  // namespace kavo
