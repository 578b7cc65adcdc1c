// The veteran with only the items that a test gives it, besides those that its heroes wear.
#pragma once

#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "main/lobby/CLayerLobby2.h"
#include "server/player/Armoury.h"
#include "support/MainTest.h"

namespace kavo::test {

using Bag = CDlgWeaponReplaceSel;
using Ids = std::vector<std::uint32_t>;

// Tests derive from this, name their items in `spares`, and open the bag either from the lobby
// with `openHub` or directly in one of its modes with `openBag`.
class BagFixture : public MainTest {
protected:
    static constexpr std::uint32_t kPlainShield = 51001;
    static constexpr std::uint32_t kSturdyMail = 52002;
    static constexpr std::uint32_t kRunedShield = 53001;
    static constexpr std::uint32_t kDawnShield = 54001;  // which the leader wears
    static constexpr std::uint32_t kPlainSword = 51011;
    static constexpr int kOverTheLobby = 10;

    // `itemId` names the single item, `cellId` its row in the weapon table, so several spares may
    // share a cell.
    struct Spare {
        std::uint32_t itemId;
        std::uint32_t cellId;
        std::uint8_t level = 1;
    };
    virtual std::vector<Spare> spares() const = 0;

    void prepare(server::Account& account) override {
        // Worn items stay, so the heroes keep their equipment and the lists hold it beside the
        // spares.
        std::erase_if(account.weapons, [](const serverWeaponInfo& item) { return item.equipPos == kNotWorn; });
        for (const Spare& spare : spares()) {
            // Dereferenced unchecked: a spare's `cellId` has to exist in the weapon table.
            const WeaponCell& row = *g_tables.weapon(spare.cellId);
            serverWeaponInfo& item = account.weapons.emplace_back(server::makeWeapon(row));
            item.itemId = spare.itemId;
            item.strengthenLevel = spare.level;
            // Has to follow the change of level, so that the attributes are worked out for the new
            // one.
            server::updateAttributes(item, row);
        }
    }

    static Query inBag(const Query& query) { return query.in<Bag>(); }
    static Query icon(std::uint32_t cellId) { return picture("weaponicon/" + std::to_string(cellId) + ".png"); }
    // May match several icons when items share a cell; tests pick one with `nth`, counted from 0.
    static Query listed(std::uint32_t cellId) { return icon(cellId).in(tag(Bag::kList)); }
    static Query selectionFrame() { return picture("zhuangbei/knight_equipment_bg2.png"); }
    // Needs a hero in slot 1.
    static const ObjectUnitInfo& leader() { return *g_pMyInfo->unitInSlot(1); }

    // Each lets the rows slide in.
    void openHub() {
        tap(button(CLayerLobby2::kEquipment).in<CLayerLobby2>());
        stepSeconds(1);
    }
    void openBag(Bag::DlgType type, std::uint32_t heroUid = 0) {
        show(Bag::create(heroUid, type), kOverTheLobby);
        stepSeconds(1);
    }
    void tapBagButton(int tag) { tap(inBag(button(tag))); }
};

}  // namespace kavo::test
