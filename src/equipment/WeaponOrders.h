// The orders of equipment lists, each a comes-before predicate. An item without a table row counts as the poorest.
#pragma once

#include "equipment/serverWeaponInfo.h"

namespace kavo {

// By quality, level and stage together: the best first, and the poorest first.
bool compareweapon(const serverWeaponInfo& a, const serverWeaponInfo& b);
bool compareweaponlowlv(const serverWeaponInfo& a, const serverWeaponInfo& b);
// The bag's (beibao) order: by job, and within a job the best first.
bool compareweaponbeibao(const serverWeaponInfo& a, const serverWeaponInfo& b);

// The weakest first, by the attribute that matters for arms (wuqi), clothes (yifu), trousers (kuzi) and shoes (xiezi).
bool comparewuqi(const serverWeaponInfo& a, const serverWeaponInfo& b);
bool compareyifu(const serverWeaponInfo& a, const serverWeaponInfo& b);
bool comparekuzi(const serverWeaponInfo& a, const serverWeaponInfo& b);
bool comparexiezi(const serverWeaponInfo& a, const serverWeaponInfo& b);

}  // namespace kavo
