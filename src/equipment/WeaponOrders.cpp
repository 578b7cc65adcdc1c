/*
 * Orders items by one number worked out from each: a mixed worth, a rank within a job, or a single
 * attribute.
 */
#include "equipment/WeaponOrders.h"

#include <utility>

#include "core/data/tables/EquipmentTables.h"

namespace kavo {
namespace {

int qualityOf(const serverWeaponInfo& item) {
    return item.cell ? item.cell->quality : 0;
}

// The parts can outweigh one another: quality 3, level 4, stage 2 gives 30 + 20 + 2 = 52 and beats
// quality 4 at level 1, which gives 45.
int worthOf(const serverWeaponInfo& item) {
    return qualityOf(item) * 10 + item.strengthenLevel * 5 + item.evolveStage;
}

// Here quality outweighs level as long as the rest stays below 10000: the same two items rank
// 30042 and 40010. The rank is negated so that the smaller pair is the better item.
std::pair<int, int> placeInBag(const serverWeaponInfo& item) {
    const int rank = qualityOf(item) * 10000 + item.strengthenLevel * 10 + item.evolveStage;
    return {item.cell ? item.cell->jobMask : 0, -rank};
}

}  // namespace

bool compareweapon(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return worthOf(a) > worthOf(b);
}

bool compareweaponlowlv(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return worthOf(a) < worthOf(b);
}

bool compareweaponbeibao(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return placeInBag(a) < placeInBag(b);
}

bool comparewuqi(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return a.attr[kAttack] < b.attr[kAttack];
}

bool compareyifu(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return a.attr[kDefence] < b.attr[kDefence];
}

bool comparekuzi(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return a.attr[kMagicDefence] < b.attr[kMagicDefence];
}

bool comparexiezi(const serverWeaponInfo& a, const serverWeaponInfo& b) {
    return a.attr[kHp] < b.attr[kHp];
}

}  // namespace kavo
