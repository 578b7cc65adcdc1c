// One entry of the forge's material list.
#pragma once

#include "equipment/serverWeaponInfo.h"

namespace kavo {

struct weaponItem {
    int kind = 0;  // the bag tab from whose list the item was taken
    serverWeaponInfo info;
};

}  // namespace kavo
