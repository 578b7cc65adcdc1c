/*
 * Runs a visit to the dragon city: it opens and closes the windows, passes replies on and carries
 * a challenge from the choice of an enemy to the prize. `ChallengeEnemy` asks for the enemy's
 * record, `receivePlayer` stores it and sends the challenge, `StartBattle` plays the fight, and
 * its victory callback opens the prize window. These steps share the index of the chosen enemy,
 * the pending flag and the prize noted when the challenge was sent. Records of players also answer
 * `lookAtPlayer`, so `receivePlayer` has to tell the two uses apart.
 */
#include "dragoncity/CDragonMain.h"

#include "core/net/Requests.h"
#include "dragoncity/CDragonMainUI.h"
#include "dragoncity/DragonReplies.h"
#include "dragoncity/Reach.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "dragoncity/lists/CDragonChallengeUI.h"
#include "dragoncity/lists/CDragonExchangeUI.h"
#include "dragoncity/lists/CDragonHelpUI.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "dragoncity/map/CDragonEnter.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"
#include "dragoncity/purchase/CDragonBuyItem.h"
#include "dragoncity/rank/CDragonRankUI.h"
#include "dragoncity/summon/CDragonSummonUI.h"
#include "roster/team/CLayerSouls.h"
#include "social/pvp/CLayerArena.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

constexpr int kPlaybackTag = 10000;
constexpr int kLineupZ = 600;
constexpr float kLineupRise = 28;

}  // namespace

std::unique_ptr<CDragonMain> g_pDragonMain;

CDragonMain::CDragonMain(Node& scene) : m_windows{scene} {
    m_windows.bigMap.open();
    initMainUI();
    sendRequests({msg::DragonState, msg::DragonBombLog});
}

void CDragonMain::update(float) {
    // Counts calls, not time, and stops at 0, because the unsigned figure would wrap below it.
    if (m_data.m_nCountdown > 0) --m_data.m_nCountdown;
}

void CDragonMain::PaserMsg(Packet& packet) {
    handleDragonReply(*this, packet);
}

void CDragonMain::OpenCityUIByDetail(CityId city) {
    if (m_windows.cityUI.isOpen()) return;
    const Ref<CDragonCityUI> window = CDragonCityUI::create();
    if (!window) return;
    window->SetCityDetail(city);
    m_windows.cityUI.place(window)->setMyInfo(myInfo());
}

void CDragonMain::RemoveCityUI() {
    if (!m_windows.cityUI.isOpen()) return;
    m_windows.cityUI.close();
    // The list belongs to the city whose window has just closed, so the next one starts out empty.
    m_data.ClearEnemyInfo();
}

void CDragonMain::refreshnormalteam() {
    if (CDragonCityUI* window = m_windows.cityUI.get()) window->showEnemies(m_data.m_vecEnemy);
}

void CDragonMain::OpenChallengeRecordClick() {
    m_windows.challengeUI.open();
}

void CDragonMain::OpenExchangeClick() {
    m_windows.exchangeUI.open();
}

void CDragonMain::OpenRankClick() {
    m_windows.rankUI.open();
}

void CDragonMain::OpenHelpClick() {
    m_windows.helpUI.open();
}

void CDragonMain::GotoMyPos() {
    if (CDragonBigMap* map = m_windows.bigMap.get()) map->gotoCityByTag(myInfo());
}

void CDragonMain::initMainUI() {
    m_windows.mainUI.open();
}

void CDragonMain::refreshCrystal() {
    if (CDragonMainUI* bar = m_windows.mainUI.get()) bar->showCrystals();
}

void CDragonMain::refreshDragonCoins() {
    if (CDragonMainUI* bar = m_windows.mainUI.get()) bar->setDragonPoint(myInfo().dragonCoins);
}

void CDragonMain::initSummonUI() {
    m_windows.summonUI.open();
}

void CDragonMain::createEnterDlg(std::uint32_t burnFace) {
    if (CDragonEnter* dialog = m_windows.enterDlg.open()) dialog->setBurnFace(burnFace);
}

void CDragonMain::FirstEnterArea(CityId city) {
    if (CDragonBigMap* map = m_windows.bigMap.get()) map->gotoCityByTag(city);
    m_windows.enterDlg.close();
}

void CDragonMain::createBattleWinDlg() {
    if (CDragonBattlePrice* window = m_windows.battlePrice.open()) {
        window->setRewardBoxId(m_nRewardBoxId);
        window->setnormalWin(m_data.winGift().gold, m_data.winGift().points);
    }
}

void CDragonMain::removeBattleWinDlg() {
    if (!m_windows.battlePrice.isOpen()) return;
    m_windows.battlePrice.close();
    m_windows.playback.close();
}

void CDragonMain::initBuyDragonCoinUI() {
    m_windows.buyDragonCoinUI.open();
}

void CDragonMain::initDragonBuyItemUI() {
    m_windows.buyItemUI.open();
}

void CDragonMain::offerCoinsForItems() {
    showTip("buy_dragoncoin_tip");
    removeDragonBuyItemUI();
    initBuyDragonCoinUI();
}

void CDragonMain::buyItems(ItemOrder order) {
    m_lastItemOrder = order;
    g_pNetMsgHandler->SendMsg(buyBombsRequest(order.bombs));
    sendWithCircle(buySecondItemsRequest(order.secondItems));
}

void CDragonMain::lookAtPlayer(std::string_view name) {
    // Drops a challenge that still waits for its record, so that the reply to this question is not
    // taken for it.
    m_bChallengePending = false;
    m_challengeLookup.forget();
    m_lineupLookups.ask(name);
}

void CDragonMain::ChallengeEnemy(int cell, bool blocked) {
    // Turns the cell into an index from 0. Cell 0 would wrap round to the largest index, for which
    // `enemyAt` returns null.
    m_nChallengeIndex = static_cast<std::size_t>(cell - 1);
    m_bChallengeBlocked = blocked;
    const EnemyInfo* enemy = m_data.enemyAt(m_nChallengeIndex);
    if (blocked || !enemy) return;
    if (myInfo().ring == kCentreRing || isBurned(*enemy, m_data.GetBurnFace())) return showTip("cannotchallenge_2");
    if (!canReach(myInfo(), *enemy)) return showTip("cannotchallenge");

    m_bChallengePending = true;
    // Leaves only the latest choice to wait for, so that a late record of an earlier enemy does
    // not start this fight.
    m_challengeLookup.forget();
    m_challengeLookup.ask(enemy->name);
}

void CDragonMain::receivePlayer(Packet& reply) {
    othuserinfo player = readOtherPlayer(reply);
    // The order matters: the challenge gets the record first, but only while one is pending, and
    // the lineup lookups get what is left. A record that neither takes is dropped.
    if (!m_bChallengePending || !m_challengeLookup.take(player)) {
        if (m_lineupLookups.take(player)) showLineup(player);
        return;
    }
    m_data.m_otherInfo = std::move(player);
    SendChallengeMsg();
    m_bChallengePending = false;
}

void CDragonMain::showLineup(const othuserinfo& player) {
    // The ranking comes first if both windows are open. With neither open, the reply has come too
    // late and is ignored.
    Node* window = m_windows.rankUI.isOpen() ? m_windows.rankUI.node() : m_windows.cityUI.node();
    if (!window) return;
    circlescene::hidecircle();
    if (Node* lineup = CLayerSouls::showOtherPlayer(*window, player, kLineupZ)) {
        lineup->setPosition(lineup->getPosition() + Point{0, kLineupRise});
    }
}

void CDragonMain::SendChallengeMsg() {
    const EnemyInfo* enemy = m_data.enemyAt(m_nChallengeIndex);
    // The list may have been cleared while the record was on its way; then nothing is sent.
    if (m_bChallengeBlocked || !enemy) return;
    g_pNetMsgHandler->SendMsg(dragonChallengeRequest(*enemy));
    // The prize is noted now, because `StartBattle` clears the enemy list. Ring 3 with leader 1
    // gives box 31.
    m_nRewardBoxId = enemy->ring * 10 + enemy->leader;
    m_data.setWinGift(enemy->ring);
}

void CDragonMain::StartBattle() {
    circlescene::hidecircle();
    CLayerArena* playback = m_windows.playback.open(m_data.m_otherInfo);
    if (!playback) return;
    playback->setTag(kPlaybackTag);
    playback->setTopmost();
    // Captures nothing and looks at the global again, since the controller may be gone by the time
    // of the victory.
    playback->setOnVictory([] {
        if (g_pDragonMain) g_pDragonMain->createBattleWinDlg();
    });
    RemoveCityUI();
    sendRequest(msg::DragonState);
}

}  // namespace kavo
