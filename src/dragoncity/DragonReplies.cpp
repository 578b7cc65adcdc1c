/*
 * Takes a dragon-city message by its id and carries its payload into the controller's data and the
 * windows. `handleDragonReply` picks the handler; where a reply begins with a result code, the
 * rest is read only after `Done`. Handlers store the new data before they refresh the windows that
 * show it. A window may have been closed since its request was sent, so its pointer is tested
 * before use.
 */
#include "dragoncity/DragonReplies.h"

#include <algorithm>

#include "core/net/MessageIds.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/CDragonMainUI.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "dragoncity/lists/CDragonChallengeUI.h"
#include "dragoncity/lists/CDragonExchangeUI.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"
#include "dragoncity/purchase/CDragonBuyItem.h"
#include "dragoncity/summon/CDragonSummonUI.h"
#include "social/pvp/FightBlock.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

using enum DragonResult;

constexpr std::uint32_t kSummonOrderCost = 10;

// Starts from a fresh record. The list records append when they read, so this is what limits the
// result to the lines of this one packet.
template <class Record>
Record readRecord(Packet& packet) {
    Record record;
    record.read(packet);
    return record;
}

void endWaitWithTip(std::string_view key) {
    circlescene::hidecircle();
    showTip(key);
}

void onStamina(const CDragonMain& dragon) {
    if (CDragonMainUI* bar = dragon.windows().mainUI.get()) bar->refreshStamina();
}

// The data is stored first, so that the map and the dialog work on the new state. A player who is
// off the map gets the enter dialog, with or without an open map; one who stands in a city has the
// map moved there. The player's position is set on an open map in both cases.
void onState(CDragonMain& dragon, Packet& packet) {
    const DragonStateReply state = readDragonState(packet);
    CDragonData& data = dragon.data();
    data.SetBurnFace(state.burnFace);
    data.SetMyDragonInfo(state.standing);
    data.m_nCountdown = state.countdown;

    CDragonBigMap* map = dragon.windows().bigMap.get();
    if (map) map->DestoryFace(state.burnFace);
    dragon.refreshDragonCoins();
    if (state.standing.ring == kOffMapRing) {
        dragon.createEnterDlg(state.burnFace);
    } else if (map) {
        map->gotoCityByTag(state.standing);
    }
    if (map) map->setMyPos(state.standing);
}

void onEnemies(CDragonMain& dragon, Packet& packet) {
    EnemyListReply list = readEnemyList(packet);
    // The old players go before the new ones are inserted one by one, so the list does not mix two
    // replies.
    dragon.data().ClearEnemyInfo();
    for (EnemyInfo& enemy : list.enemies) dragon.data().InsertEnemyInfo(std::move(enemy), list.kind);
    dragon.refreshnormalteam();
    circlescene::hidecircle();
}

void onChallenge(CDragonMain& dragon, Packet& packet) {
    switch (packet.read<DragonResult>()) {
        case Done: {
            CDragonCityUI* city = dragon.windows().cityUI.get();
            // The fight under way is the challenge's: a repeated reply would refill its steps and play on.
            if (dragon.windows().playback.isOpen() || (city && city->isFadingToFight())) break;
            // The fight has to be read before `ShowLoading`, because the fade that it begins ends
            // in `StartBattle`.
            readCountedFight(packet);
            if (city) city->ShowLoading();
            break;
        }
        case OutOfReach: endWaitWithTip("cannotchallenge"); break;
        case NoStamina:
            circlescene::hidecircle();
            circlescene::QuickBuyTili();
            break;
        default: break;
    }
}

void onChallengeLog(CDragonMain& dragon, Packet& packet) {
    // With the window closed the packet stays unread, and only the waiting circle is ended.
    if (CDragonChallengeUI* log = dragon.windows().challengeUI.get()) {
        log->RefreshChallengeView(readRecord<CDragonChallengeLog>(packet).m_vecList);
    }
    circlescene::hidecircle();
}

void onOccupyTime(CDragonMain& dragon, Packet& packet) {
    CDragonCityUI* city = dragon.windows().cityUI.get();
    // The order of the two tests matters: without a city window nothing is read, and the result
    // must be taken from the packet before the seconds that follow it.
    if (city && packet.read<DragonResult>() == Done) city->setOccupyTime(packet.readU32());
}

void onShield(CDragonMain& dragon, Packet& packet) {
    circlescene::hidecircle();
    if (packet.read<DragonResult>() != Done) return;
    // The state comes from the reply, not from what was asked for. Only 0 and 1 are accepted: 1
    // shows the first tip and is stored as on, 0 shows the second and is stored as off, and a 2
    // would leave both the tip and the stored state alone.
    if (const std::uint8_t state = packet.readU8(); state <= 1) {
        showTip(state ? "dragon_use_shield_tip1" : "dragon_use_shield_tip2");
        dragon.myInfo().shieldOn = state;
    }
    if (CDragonCityUI* city = dragon.windows().cityUI.get()) city->refreshMyState();
}

// The reply identifies its target by name alone, so the enemy list is searched for it and every
// entry of that name is updated. If the list holds no such player, only the bomb count changes.
// That count is what the reply says is left, not a local subtraction.
void refreshBombedCell(CDragonMain& dragon, const BombReply& bomb) {
    endWaitWithTip("bomb_attack_tip");
    dragon.myInfo().bombs = bomb.bombs;
    for (EnemyInfo& enemy : dragon.data().m_vecEnemy) {
        if (enemy.name != bomb.name) continue;
        enemy.shields = bomb.shields;
        enemy.lowProtect = bomb.lowProtect;
    }
    dragon.refreshnormalteam();
    if (CDragonCityUI* city = dragon.windows().cityUI.get()) city->refreshMyState();
}

void onBomb(CDragonMain& dragon, Packet& packet) {
    switch (packet.read<DragonResult>()) {
        case Done: refreshBombedCell(dragon, readBombReply(packet)); break;
        case NoBombs: endWaitWithTip("buy_bumb_tip"); break;
        case BombRefused: endWaitWithTip("buy_bumb_tip1"); break;
        case OutOfReach: endWaitWithTip("buy_bumb_tip2"); break;
        default: break;
    }
}

void onBombLog(CDragonMain& dragon, Packet& packet) {
    circlescene::hidecircle();
    dragon.data().setDragonBombLog(readRecord<CDragonBombLog>(packet).m_vecList);
}

void onExchange(CDragonMain& dragon, Packet& packet) {
    switch (packet.read<DragonResult>()) {
        case Done:
            // The reply carries the new score itself, which must be stored before the exchange
            // window refreshes its display.
            dragon.data().SetMyDragonScore(packet.readU32());
            if (CDragonExchangeUI* exchange = dragon.windows().exchangeUI.get()) exchange->RefreshScoreShow();
            endWaitWithTip("msg_exchange_succeed");
            break;
        case NoPoints: endWaitWithTip("msg_exchange_error1"); break;
        case ExchangeRefused: endWaitWithTip("msg_exchange_error2"); break;
        default: break;
    }
}

void onBox(CDragonMain& dragon, Packet& packet) {
    CDragonBattlePrice* window = dragon.windows().battlePrice.get();
    // `Done` returns early because the window has to stay open while the box opens; `callbackopen`
    // allows closing later. The two refusals go on to `allowClosing`, since no animation will
    // follow them. An unknown code changes nothing.
    switch (packet.read<DragonResult>()) {
        case Done:
            if (window) window->ShowGift(readBoxReward(packet));
            return;
        case NoBoxesLeft: endWaitWithTip("opencntlimit"); break;
        case NoCrystalsForBox:
            circlescene::hidecircle();
            circlescene::ShowGotoChongzhi("shuijin");
            break;
        default: return;
    }
    if (window) window->allowClosing();
}

void applySummonOrder(CDragonMain& dragon) {
    endWaitWithTip("dragon_summon_tip2");
    std::uint32_t& coins = dragon.myInfo().dragonCoins;
    // No new balance is read from this reply, so the cost is taken off here. The coins are
    // unsigned, and `std::min` keeps them from wrapping: 25 become 15, while 7 lose only 7 and
    // become 0.
    coins -= std::min(coins, kSummonOrderCost);
    dragon.refreshDragonCoins();
    if (CDragonSummonUI* window = dragon.windows().summonUI.get()) window->refleshDragonCtl();
}

void onSummonOrder(CDragonMain& dragon, Packet& packet) {
    switch (packet.read<DragonResult>()) {
        case Done: applySummonOrder(dragon); break;
        case SummonRefused: endWaitWithTip("dragon_summon_tip1"); break;
        case NoDragonCoins: endWaitWithTip("buy_dragoncoin_tip"); break;
        default: break;
    }
}

void onSummonRanking(CDragonMain& dragon, Packet& packet) {
    circlescene::hidecircle();
    // The ranking is stored even when the summon window is closed; an open one is refreshed
    // afterwards.
    dragon.data().setDragonRankInfo(readRecord<CDragonSummonRank>(packet).m_vecList);
    if (CDragonSummonUI* window = dragon.windows().summonUI.get()) window->SetQishibangDetail();
}

void onCurrentSummoner(CDragonMain& dragon, Packet& packet) {
    const auto summoner = readRecord<CDragonController>(packet);
    dragon.data().setCurDragonSummonInfo(summoner.name, summoner.face);
    circlescene::hidecircle();
}

void onLastSummon(CDragonMain& dragon, Packet& packet) {
    const auto holder = readRecord<CDragonLastBonus>(packet);
    dragon.data().setPrevDragonSummonInfo(holder.name, holder.bonus);
    circlescene::hidecircle();
}

// A purchase has two replies. The one for a count of 0 stays silent, or its tip would hide the other's refusal.
void onItemsBought(CDragonMain& dragon, Packet& packet, std::uint32_t& stock, std::uint32_t ordered) {
    switch (packet.read<DragonResult>()) {
        case Done:
            circlescene::hidecircle();
            if (ordered > 0) showTip("buy_tip");
            // `stock` refers to the bombs or to the second items, whichever the caller passed.
            // Both numbers replace the old ones and are not added to them. The stock comes first
            // in the packet.
            packet >> stock >> dragon.myInfo().dragonCoins;
            dragon.refreshDragonCoins();
            if (CDragonBuyItem* window = dragon.windows().buyItemUI.get()) window->finish();
            break;
        // A refusal reads no numbers, so stock and coins keep their values while the player is
        // offered coins.
        case NoDragonCoins:
            circlescene::hidecircle();
            dragon.offerCoinsForItems();
            break;
        default: break;
    }
}

void onCoinsBought(CDragonMain& dragon, Packet& packet) {
    switch (packet.read<DragonResult>()) {
        case Done:
            endWaitWithTip("buy_tip");
            // The packet holds the new total of dragon coins, so it overwrites the old one. It has
            // to be read before the display is refreshed.
            packet >> dragon.myInfo().dragonCoins;
            dragon.refreshDragonCoins();
            if (CDragonBuyDragonCoin* window = dragon.windows().buyDragonCoinUI.get()) window->finish();
            break;
        case NoCrystalsForCoins:
            endWaitWithTip("unit_no_money");
            circlescene::ShowGotoChongzhi("shuijin");
            break;
        default: break;
    }
}

}  // namespace

void handleDragonReply(CDragonMain& dragon, Packet& packet) {
    MyDragonInfo& me = dragon.myInfo();
    // The handler for bought items reads no ordered count from the reply, so the counts come from
    // the last order. After an order of 3 bombs and 0 second items, the bombs' reply shows the tip
    // and the other one does not.
    const CDragonMain::ItemOrder order = dragon.lastItemOrder();
    switch (packet.id()) {
        case msg::Stamina: return onStamina(dragon);
        case msg::Money: return dragon.refreshCrystal();
        case msg::DragonState: return onState(dragon, packet);
        case msg::DragonEnemies: return onEnemies(dragon, packet);
        case msg::OtherPlayer: return dragon.receivePlayer(packet);
        case msg::DragonChallenge: return onChallenge(dragon, packet);
        case msg::DragonChallengeLog: return onChallengeLog(dragon, packet);
        case msg::DragonOccupyTime: return onOccupyTime(dragon, packet);
        case msg::DragonShield: return onShield(dragon, packet);
        case msg::DragonBomb: return onBomb(dragon, packet);
        case msg::DragonBombLog: return onBombLog(dragon, packet);
        case msg::DragonExchange: return onExchange(dragon, packet);
        case msg::DragonOpenBox: return onBox(dragon, packet);
        case msg::DragonSummonAttack: return onSummonOrder(dragon, packet);
        case msg::DragonSummonRanking: return onSummonRanking(dragon, packet);
        case msg::DragonCurrentSummoner: return onCurrentSummoner(dragon, packet);
        case msg::DragonLastSummon: return onLastSummon(dragon, packet);
        // Both item purchases share one handler and differ only in the stock that it writes to and
        // the count that was ordered.
        case msg::DragonBuyBombs: return onItemsBought(dragon, packet, me.bombs, order.bombs);
        case msg::DragonBuySecondItems: return onItemsBought(dragon, packet, me.secondItems, order.secondItems);
        case msg::DragonBuyCoins: return onCoinsBought(dragon, packet);
        default: return;
    }
}

}  // namespace kavo
