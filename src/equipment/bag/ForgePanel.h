// The lower half of the equipment bag's forge page: the material, blueprint and result slots, the comparison of the
// item with its result, and the start button. Its widgets are in the bag's layout.
#pragma once

#include "equipment/bag/ForgeMaterials.h"

namespace kavo {

class CEffect;
class ILayer;
class Packet;

class ForgePanel {
public:
    explicit ForgePanel(ILayer& bag) : m_bag(bag) {}

    // Binds the buttons and adds the effects; the panel starts closed.
    void build();
    // Both forget the materials.
    void open();
    void close();

    void onItemTapped(const weaponItem& tapped, const std::vector<serverWeaponInfo>& listed);
    // True when an item was forged.
    bool onForgeReply(Packet& packet);

    const ForgeMaterials& materials() const { return m_materials; }

private:
    void reset(bool shown);
    void emptySlots();
    void showNothingChosen();
    void showChoice(const ccCompound& recipe);
    void setWeapondetailInfo(const serverWeaponInfo& item, const WeaponCell& result);
    void enableStart(bool enabled);

    void onBtnStartzhuzao();
    void onBtnDWG();

    ILayer& m_bag;
    ForgeMaterials m_materials;
    std::array<CEffect*, 2> m_effects{};
};

}  // namespace kavo
