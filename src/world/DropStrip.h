// A row of icons for what a stage may drop. It covers its parent, in whose space the slots are given.
#pragma once

#include "equipment/WeaponIcon.h"
#include "scene/Node.h"

namespace kavo {

struct Mapdiaoluounit;

class DropStrip : public Node {
public:
    struct Look {
        Point firstSlot;
        float pitch = 0;
        std::size_t slots = 2;
        std::size_t framesWhenEmpty = 2;
        float unitScale = 1;
        float pieceScale = 0.7f;
        std::size_t tappedSlots = 2;  // the first slots answer taps
        int unitDetailZ = 400;
        bool showsSouls = true;
        WeaponPicture weaponPicture = WeaponPicture::RowIcon;
    };

    // A tap on an icon opens its details on `screen`.
    static Ref<DropStrip> create(Node* screen, const Mapdiaoluounit& stage, const Look& look) {
        return makeInitialized<DropStrip>(screen, stage, look);
    }
    bool init(Node* screen, const Mapdiaoluounit& stage, const Look& look);

private:
    void OnWeaponClick(std::uint32_t dropId) const;

    WeakRef<Node> m_screen;
    int m_unitDetailZ = 400;
};

}  // namespace kavo
