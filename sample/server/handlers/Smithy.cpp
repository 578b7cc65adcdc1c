// Using equipment up: feeding it to another item, forging it into a better one, and selling it.
#include <algorithm>
#include <set>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "equipment/WeaponMessages.h"
#include "equipment/evolution/EvolutionRules.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Armoury.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

using ItemIds = std::set<std::uint32_t>;

// Those of the listed items that the player owns and that are `wanted`, each once.
template <class Count>
ItemIds readItems(Context& context, Packet& request, auto wanted) {
    ItemIds ids;
    // The list's length comes first in the request, in the width given by Count: one byte for
    // evolving and forging, four for prices and sales.
    for (const std::uint32_t id : request.readList<std::uint32_t>(request.read<Count>())) {
        const serverWeaponInfo* item = context.account.weapon(id);
        // Requires a table row as well as ownership, because sumOver follows both pointers
        // unchecked. The set drops repeats, so an id sent twice is neither counted nor paid for
        // twice.
        if (item && context.tables.weapon(item->cellId) && wanted(*item)) ids.insert(id);
    }
    return ids;
}

bool isSpare(const serverWeaponInfo& item) {
    return item.equipPos == kNotWorn;
}

// Adds up valueOf(item, row) in 64 bits. The ids must come from readItems and their items must
// still be in the account, or the lookups below give nothing to dereference.
std::uint64_t sumOver(Context& context, const ItemIds& ids, auto valueOf) {
    std::uint64_t sum = 0;
    for (const std::uint32_t id : ids) {
        const serverWeaponInfo& item = *context.account.weapon(id);
        sum += valueOf(item, *context.tables.weapon(item.cellId));
    }
    return sum;
}

void removeItems(Account& account, const ItemIds& ids) {
    std::erase_if(account.weapons, [&](const serverWeaponInfo& item) { return ids.contains(item.itemId); });
}

void onEvolve(Context& context, Packet& request) {
    const std::uint32_t itemId = request.readU32();
    // Worn items are not used up, and the item being evolved cannot be its own material. The item
    // itself may be worn.
    const ItemIds materials = readItems<std::uint8_t>(
        context, request, [itemId](const serverWeaponInfo& item) { return isSpare(item) && item.itemId != itemId; });
    serverWeaponInfo* item = context.account.weapon(itemId);
    const WeaponCell* row = item ? context.tables.weapon(item->cellId) : nullptr;

    Packet& reply = context.reply().writeU32(itemId);
    // Materials that readItems turned down count as missing, so a request with nothing usable gets
    // the same answer as one for an unknown item.
    if (!row || materials.empty()) {
        reply.writeU8(kWeaponEvolveNoItem);
    } else if (item->evolveStage >= kLastEvolveStage) {
        reply.writeU8(kWeaponEvolveAtMax);
    } else {
        earn(item->evolveExp, sumOver(context, materials, expAsMaterial));
        // The stage follows from the total experience, so one large feeding can pass several
        // stages. The attributes are worked out after it, since they are to reflect the new stage.
        item->evolveStage = weaponStageByExp(item->evolveExp);
        updateAttributes(*item, *row);
        reply.writeU8(kWeaponEvolved) << item->attr << item->evolveExp;
        reply.writeList<std::uint8_t>(materials);
        // Must stay behind the last use of item: erasing from the account's weapons can move the
        // others and leave the pointer on a different one.
        removeItems(context.account, materials);
        countTask(context, Task::EvolveWeapon);
    }
}

ForgeResult forge(Context& context, std::uint32_t cellId, const ItemIds& pieces) {
    const ccCompound* recipe = findRow(context.tables.forgeRecipes, &ccCompound::materialCellId, cellId);
    // Makes sure that the result exists in the table before blueprints and pieces are used up.
    if (!recipe || !context.tables.weapon(recipe->resultCellId)) return kForgeNoRecipe;
    // Exactly the recipe's number is accepted, neither fewer nor more. The pieces are distinct by
    // now, so the same id sent three times counts as one.
    if (pieces.size() != recipe->pieces) return kForgeWrongPieces;
    // The last condition, because it already takes the blueprints when it succeeds.
    if (!takeItem(context, recipe->blueprintClassId, recipe->blueprintCount)) return kForgeNoBlueprints;

    removeItems(context.account, pieces);
    grantWeapon(context.account, context.tables, recipe->resultCellId);
    // The reply holds just a result code, so this is what shows the client the new item and the
    // loss of the pieces.
    pushWeapons(context);
    return kForged;
}

void onForge(Context& context, Packet& request) {
    const std::uint32_t cellId = request.readU32();
    const ItemIds pieces = readItems<std::uint8_t>(
        context, request, [cellId](const serverWeaponInfo& item) { return item.cellId == cellId; });
    const ForgeResult result = forge(context, cellId, pieces);
    context.reply().writeU8(result);
}

std::uint64_t salePrice(const serverWeaponInfo& item, const WeaponCell& row) {
    // Three times the strengthening cost, plus once more for each level: a cost of 200 at level 4
    // sells for 200 * 7 = 1400.
    return std::uint64_t{row.strengthenCost} * (3 + item.strengthenLevel);
}

void onPrice(Context& context, Packet& request) {
    // Uses the same filter and formula as onSell, so the quote matches the sale as long as the
    // items do not change in between.
    context.reply().writeU32(sumOver(context, readItems<std::uint32_t>(context, request, isSpare), salePrice));
}

void onSell(Context& context, Packet& request) {
    const ItemIds items = readItems<std::uint32_t>(context, request, isSpare);
    // Has to be summed before the items are removed, since sumOver looks them up in the account.
    // With nothing to sell the price is 0 and the reply still goes out.
    const std::uint64_t price = sumOver(context, items, salePrice);
    earn(context.account.gold, price);
    removeItems(context.account, items);
    context.reply().writeU32(context.account.gold).writeU32(price);
}

const Handlers kHandlers{{msg::EvolveWeapon, onEvolve},
                         {msg::ForgeWeapon, onForge},
                         {msg::WeaponSalePrice, onPrice},
                         {msg::SellWeapons, onSell}};

}  // namespace
}  // namespace kavo::server
