/*
 * Answers questions about equipment and rune stone rows, and turns up to four worn item ids into
 * the sum of their set bonuses. For that sum, each id is matched to a set, the repeats of a set
 * are counted into a copy of its row, and the copies are then added up. The look-ups return null
 * or pointers into the table vectors, which hold only while those vectors stay unchanged.
 */
#include "core/data/tables/EquipmentTables.h"

#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo {

namespace {

// A table may hold any number, and a signed sum must not overflow.
std::int32_t wrappingSum(std::int32_t a, std::int32_t b) {
    // The 64-bit sum cannot overflow, and the cast keeps its low 32 bits: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(std::int64_t{a} + b);
}

}  // namespace

std::uint8_t WeaponCell::job() const {
    // The highest job bit wins when a mask has several: 6 (4 + 2) gives kJobStaff. Masks 0 and 1
    // both give kJobShield.
    if (jobMask >= 8) return kJobArrow;
    if (jobMask >= 4) return kJobStaff;
    return jobMask >= 2 ? kJobSword : kJobShield;
}

std::uint8_t WeaponCell::wornPosition() const {
    // SlotType puts Shoes before Trousers but the positions run the other way, so a cast plus one
    // would swap them.
    switch (slotType) {
        case SlotType::Arms: return 1;
        case SlotType::Clothes: return 2;
        case SlotType::Trousers: return 3;
        case SlotType::Shoes: return 4;
    }
    return 0;
}

const WeaponCell* GetWeaponCellByid(std::uint32_t id) {
    return g_tables.weapon(id);
}

const ccCompound* GetWeaponItemByid(std::uint32_t materialCellId) {
    return findRow(g_vitemcomposeinfo, &ccCompound::materialCellId, materialCellId);
}

Color getWeaponColorByqua(std::uint8_t quality) {
    switch (quality) {
        case kQualityB: return {0x5A, 0xF3, 0x85};
        case kQualityA: return {0xF4, 0x67, 0x86};
        case kQualityS: return {0x4B, 0xA6, 0xF1};
        default: return kWhite;
    }
}

bool hasWeaponTier(std::uint32_t cellId, std::uint32_t memberId) {
    // 51203 and 51903 match, since both end in 03 and have 51 above the hundreds; 52203 does not
    // match them.
    return cellId % 100 == memberId % 100 && cellId / 1000 % 100 == memberId / 1000 % 100;
}

const WeaponTier* getWeaponTierByWeaponid(std::uint32_t cellId) {
    // Without this, id 0 would match a set with a member left at 0.
    if (cellId == 0) return nullptr;
    return findRow(g_vWeaponTier, [cellId](const WeaponTier& set) {
        return std::ranges::any_of(set.members,
                                   [cellId](std::uint32_t member) { return hasWeaponTier(cellId, member); });
    });
}

std::vector<WeaponTier> getWeaponTierByWeaponList(std::uint32_t first, std::uint32_t second, std::uint32_t third,
                                                  std::uint32_t fourth) {
    const std::array sets{getWeaponTierByWeaponid(first), getWeaponTierByWeaponid(second),
                          getWeaponTierByWeaponid(third), getWeaponTierByWeaponid(fourth)};
    std::vector<WeaponTier> worn;
    // The last item can only add to a set that an earlier one began.
    for (auto set = sets.begin(); set != sets.end() - 1; ++set) {
        // Only the first occurrence of a set opens an entry. For sets X, Y, X, X, the first X
        // counts two more and Y counts none, so only X is kept.
        if (!*set || std::find(sets.begin(), set, *set) != set) continue;
        WeaponTier entry = **set;
        entry.pieceCount =
            wrappingSum(entry.pieceCount, static_cast<std::int32_t>(std::count(set + 1, sets.end(), *set)));
        if (entry.pieceCount != 0) worn.push_back(entry);
    }
    return worn;
}

SetBonus getTierPropertyByTierList(const std::vector<WeaponTier>& wornSets) {
    SetBonus sum{};
    for (const WeaponTier& set : wornSets) {
        // Bonuses accumulate: a pieceCount of 2, for three pieces, adds bonuses[0] and bonuses[1].
        // The clamp keeps the index inside the array and makes a negative count add nothing.
        const auto reached = std::clamp<std::int32_t>(set.pieceCount, 0, std::ssize(set.bonuses));
        for (std::int32_t tier = 0; tier < reached; ++tier) {
            std::ranges::transform(sum, set.bonuses[tier], sum.begin(), wrappingSum);
        }
    }
    return sum;
}

const fuwenshiinfo* GetStoneByid(int id) {
    return findRow(g_vfuwenshiinfo, &fuwenshiinfo::id, id);
}

const fuwenshiinfo* GetStone(std::uint32_t kind, std::uint32_t quality) {
    return findRow(g_vfuwenshiinfo,
                   [&](const fuwenshiinfo& row) { return row.kind == kind && row.quality == quality; });
}

}  // namespace kavo
