/*
 * Sends purchase requests and applies a confirmed purchase to g_pMyInfo. Crystals and gold are
 * changed locally, while other goods are requested again from the server.
 */
#include "shop/store/Purchases.h"

#include <algorithm>
#include <optional>

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "shop/store/ShopMessages.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

void requestFresh(ContentKind kind) {
    switch (kind) {
        case ContentKind::Weapon: sendWithCircle(Packet(msg::WeaponList)); break;
        case ContentKind::Unit: sendWithCircle(Packet(msg::UnitList)); break;
        case ContentKind::SkillStones: sendRequest(msg::PendingSkill); break;
        case ContentKind::Stone: sendRequest(msg::Stones); break;
        case ContentKind::Tickets: sendRequest(msg::Money); break;
        // Gold needs no request, because settlePurchase() has already added it.
        case ContentKind::Gold: break;
    }
}

}  // namespace

void OnBtnBuyClick(std::uint32_t id) {
    if (isBarredByVipLevel(id, g_pMyInfo->vipLevel)) return showTip("goumaijingyanzhanhun");
    sendWithCircle(buyRequest(id));
}

void settlePurchase(const Item& item) {
    // Capped at what the player has, since the unsigned balance would otherwise wrap: a price of
    // 50 against 30 crystals leaves 0.
    g_pMyInfo->crystals -= std::min(item.price, g_pMyInfo->crystals);
    std::optional<ContentKind> previous;
    for (const ShopContent& content : item.contents) {
        if (content.kind == ContentKind::Gold) g_pMyInfo->gold += content.value;
        // Neighbouring contents of one kind share a request: Weapon, Weapon, Unit sends two, but
        // Weapon, Unit, Weapon sends three.
        if (content.kind != previous) requestFresh(content.kind);
        previous = content.kind;
    }
    refreshMoney();
}

}  // namespace kavo
