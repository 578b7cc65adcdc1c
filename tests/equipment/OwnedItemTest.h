// The veteran in the main state with a few known items that no one wears.
#pragma once

#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "server/player/Armoury.h"
#include "support/MainTest.h"

namespace kavo::test {

class OwnedItemTest : public MainTest {
protected:
    static constexpr std::uint32_t kPlainSword = 51011;
    static constexpr std::uint32_t kRunedBoots = 53013;
    static constexpr std::uint32_t kPlainStaff = 51021;
    static constexpr std::uint32_t kSwordsmanSlot = 2;
    static constexpr int kOverTheLobby = 10;

    // Each item has the id of its table row.
    void prepare(server::Account& account) override {
        for (const std::uint32_t id : {kPlainSword, kRunedBoots, kPlainStaff}) {
            account.weapons.emplace_back(server::makeWeapon(*g_tables.weapon(id))).itemId = id;
        }
    }

    static serverWeaponInfo& item(std::uint32_t id) { return *g_pMyInfo->weaponById(id); }
    static std::uint32_t swordsman() { return g_pMyInfo->unitInSlot(kSwordsmanSlot)->uid; }
};

}  // namespace kavo::test
