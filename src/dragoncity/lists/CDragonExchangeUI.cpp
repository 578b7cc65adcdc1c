/*
 * Lists the offers of the exchange table, each with a reward, a cost and a button. lookOf turns an
 * offer's kind and item id into an icon and a text, and makeOfferRow places them in a row. The
 * offers are read in init, while RefreshScoreShow can be called again whenever the score changes.
 * A click sends the offer's id and leaves the shown score alone, so myInfo must hold the new score
 * before RefreshScoreShow is called.
 */
#include "dragoncity/lists/CDragonExchangeUI.h"

#include <optional>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/UnitTables.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/lists/ExchangeKind.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/ComposedText.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

// The defaults serve coins, gift packs, items and stones; units, weapons and fragments set their
// own height, and the first two their own scale as well.
struct RewardLook {
    Ref<Node> icon;  // null for the fragment of an unknown unit
    std::string text;
    float iconY = 25;
    float iconScale = 0.75f;
};

// Nothing for an unknown kind, or for an id that its table lacks.
std::optional<RewardLook> lookOf(const dragon::DgScoreExchange& offer) {
    // Both helpers hold the offer by reference, which works because neither outlives lookOf. This
    // one is for rewards that need no table, the other for those whose name comes from a row.
    const auto counted = [&](std::string_view picture, std::string_view key) {
        return RewardLook{Sprite::createOrBlank(picture), composeKey(key, offer.count)};
    };
    const auto named = [&](const std::string& name) { return composeKey("msg_exchange_zhanhun", name, offer.count); };

    // The kind is a plain number cast to the enum: 3 is Unit, so item id 12 with count 5 gives the
    // icon of unit 12 and a text made of its name and 5. A number outside the enum, such as 9,
    // matches no case and ends in nullopt, just as a failed lookup does.
    switch (kindOf(offer)) {
        case ExchangeKind::Gold: return counted("system/mailreward/map_packs_libao_jinbi.png", "msg_exchange_jinbi");
        case ExchangeKind::Crystals:
            return counted("system/mailreward/map_packs_zaixianjiangli_shuijing.png", "msg_exchange_shuijing");
        case ExchangeKind::GiftPack: return counted("system/mailreward/shop_icon_gift.png", "msg_exchange_libao");
        case ExchangeKind::Unit:
            if (const UnitInfo* unit = GetUnitInfoByid(offer.itemId)) {
                return RewardLook{CAvtIcon::create(offer.itemId), named(unit->name), 20, 0.65f};
            }
            break;
        case ExchangeKind::Weapon:
            if (const WeaponCell* weapon = GetWeaponCellByid(offer.itemId)) {
                return RewardLook{Sprite::createOrBlank("weaponicon/" + weapon->icon), named(weapon->name), 20, 0.85f};
            }
            break;
        case ExchangeKind::Fragment:
            if (const unitfragment* fragment = findLastRow(g_vunitfragment, &unitfragment::id, offer.itemId)) {
                return RewardLook{CAvtIcon::createPiece(fragment->unitId, offer.count), named(fragment->name), 20};
            }
            break;
        case ExchangeKind::Item:
            if (const ccItemClass* item = GetItemBagsCellByid(offer.itemId)) {
                return RewardLook{Sprite::createOrBlank("itemicon/" + item->icon), named(item->name)};
            }
            break;
        case ExchangeKind::Stone:
            if (const fuwenshiinfo* stone = GetStoneByid(static_cast<int>(offer.itemId))) {
                return RewardLook{Sprite::createOrBlank(stoneIconPicture(*stone)), named(stone->name)};
            }
            break;
    }
    return std::nullopt;
}

Ref<Node> makeOfferRow(const dragon::DgScoreExchange& offer, int index) {
    const Ref<Sprite> row = makeRow("dragon/exchangeui/contest_redeem_points.png");
    // An offer that cannot be resolved still gets its title, cost and button, only without icon
    // and reward text.
    if (const std::optional<RewardLook> look = lookOf(offer)) {
        addAt(row, look->icon, {.at = {16, look->iconY}, .anchor = Node::kAnchorCorner, .scale = look->iconScale});
        addStrokeLabel(row, look->text, {.size = 18, .color = {177, 142, 90}}, corner(90, 60), {107, 75, 34});
    }
    addLabel(row, offer.title, {.size = 18, .align = TextAlignment::Left}, corner(90, 30));
    addLabel(row, std::to_string(offer.cost), {.size = 18, .color = kGold, .align = TextAlignment::Right},
             {.at = {385, 77}});
    // The id is copied into the handler, so a click does not depend on the offer's reference still
    // being valid.
    addButton(addMenu(row, 0, -2), "etc/map_packs_shenmi_duihuan.png", {.at = {358, 35}, .tag = index},
              [id = offer.id] { sendWithCircle(scoreExchangeRequest(id)); });
    return row;
}

}  // namespace

bool CDragonExchangeUI::init() {
    buildScreen({.file = "dragon/exchangeui/exchange.xml",
                 .animLayer = "DragonRankUI",
                 .menuZ = 3,
                 .background = kWindowBackground});
    setShieldRect(kDesignRect);
    bindButton(this, kCloseButton, [] { g_pDragonMain->RemoveExchangeUI(); });
    RefreshExchangeView();
    RefreshScoreShow();
    return true;
}

void CDragonExchangeUI::RefreshExchangeView() {
    fillList(widget<TableView>(this, kList), g_scoreexchangeinfo, makeOfferRow);
}

void CDragonExchangeUI::RefreshScoreShow() {
    setText(this, kScore, std::to_string(g_pDragonMain->myInfo().score), kGold);
}

}  // namespace kavo
