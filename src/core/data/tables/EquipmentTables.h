// The tables of equipment, with its sets and forge recipes, and of rune stones.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "core/data/tables/Attributes.h"

namespace kavo {

enum class SlotType : std::uint8_t { Arms, Clothes, Shoes, Trousers };

struct WeaponCell {
    std::uint32_t id = 0;
    std::string name;
    SlotType slotType{};
    std::uint8_t initStrengthen = 0;
    std::uint8_t initStage = 0;
    std::uint8_t quality = 0;
    std::uint8_t jobMask = 0;  // 1 << job
    std::uint32_t strengthenCost = 0;
    std::uint32_t materialExp = 0;  // the evolution experience it gives as material
    Attributes evolveFactor{};
    Attributes baseAttr{};
    Attributes growthAttr{};  // per strengthen level
    std::uint32_t stars = 0;
    std::string icon;  // a file name under weaponicon/
    std::string explain;
    std::string desc;

    // The Job that can wear it.
    std::uint8_t job() const;
    // Where it is worn: 1 arms, 2 clothes, 3 trousers, 4 shoes; 0 for an unknown slot type.
    std::uint8_t wornPosition() const;
};

// A set of four items that gives more the more of them a hero wears.
struct WeaponTier {
    std::uint32_t id = 0;
    std::string name;
    std::array<std::uint32_t, 4> members{};
    std::int32_t pieceCount = 0;        // in a list of worn sets: the pieces worn, less one
    std::array<SetBonus, 3> bonuses{};  // for two, three and four pieces
};

// A forge recipe.
struct ccCompound {
    std::uint32_t materialCellId = 0;
    std::uint32_t pieces = 0;
    std::uint32_t blueprintClassId = 0;
    std::uint32_t blueprintCount = 0;
    std::uint32_t resultCellId = 0;
};
static_assert(sizeof(ccCompound) == 20);

// A rune stone (fuwenshi).
struct fuwenshiinfo {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t kind = 0;     // 1 to 12
    std::uint32_t quality = 0;  // 0 to 3
    std::uint32_t feedExp = 0;
    std::uint32_t valuePerLevel = 0;
    std::string description;  // a format that takes the bonus
    std::uint32_t chipPrice = 0;
    std::string icon;  // stoneicon/<icon>.png
};

extern const std::vector<WeaponCell>& g_vWeaponCell;
extern const std::vector<WeaponTier>& g_vWeaponTier;
extern const std::vector<ccCompound>& g_vitemcomposeinfo;
extern const std::vector<fuwenshiinfo>& g_vfuwenshiinfo;

const WeaponCell* GetWeaponCellByid(std::uint32_t id);
// The recipe that takes items of that row as its material.
const ccCompound* GetWeaponItemByid(std::uint32_t materialCellId);
// The colour of an item's name.
Color getWeaponColorByqua(std::uint8_t quality);

// Whether two ids are of one family: the hundreds digit and the digits above the ten-thousands may differ.
bool hasWeaponTier(std::uint32_t cellId, std::uint32_t memberId);
const WeaponTier* getWeaponTierByWeaponid(std::uint32_t cellId);
// Copies of the sets of which at least two of these items are members, with their piece counts.
std::vector<WeaponTier> getWeaponTierByWeaponList(std::uint32_t first, std::uint32_t second, std::uint32_t third = 0,
                                                  std::uint32_t fourth = 0);
SetBonus getTierPropertyByTierList(const std::vector<WeaponTier>& wornSets);

const fuwenshiinfo* GetStoneByid(int id);
const fuwenshiinfo* GetStone(std::uint32_t kind, std::uint32_t quality);

}  // namespace kavo
