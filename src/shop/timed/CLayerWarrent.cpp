/*
 * Runs the screen of one warrant: its stage, the attempts left, buying more of them and starting
 * the battle. RefreshWarrentList() chooses the map and asks for the attempt count, and PaserMsg()
 * handles the replies. IsCanBuy and IsEnterWarrent gate the two buttons. A short lock, counted
 * down in update(), keeps repeated taps from sending several battle requests.
 */
#include "shop/timed/CLayerWarrent.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "shop/timed/CLayerTimeActivity.h"
#include "shop/timed/TimedStages.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "world/BattleEntry.h"
#include "world/ChallengeMessages.h"
#include "world/DropStrip.h"
#include "world/elite/Elites.h"
#include "world/map/CLayerMap.h"

namespace kavo {
namespace {

// Hidden once a battle is granted, where a layout has it.
constexpr int kHiddenForBattle = 1;
constexpr std::uint8_t kCountRefusedForMoney = 1;
constexpr std::uint8_t kLastPurchaseRefusal = 4;

const Mapdiaoluounit* warrantStage() {
    // MapId is set by RefreshWarrentList(), so the result means something only after that. It is
    // null when the map has no stage.
    return GetFocusidbyDituid(MapId);
}

}  // namespace

bool CLayerWarrent::init() {
    LayerDlg::init();
    buildScreen({.file = "starreward/warrent.xml", .animLayer = "LayerWarrent", .menuZ = 2});
    // Buying stays off until a count reply reports that no attempts are left.
    IsCanBuy = false;
    bindButton(this, kBuyButton, [this] { onBuyClick(); });
    bindButton(
        this, kFightButton, [this] { onFightClick(); }, sound::kNone);
    bindButton(
        this, kBackButton, [this] { onBackClick(); }, sound::kCancel);
    return true;
}

void CLayerWarrent::RefreshWarrentList(std::uint32_t index) {
    // Comes first, because the count request and warrantStage() below both read it.
    MapId = kWarrantMapBase + index;
    g_pNetMsgHandler->SendMsg(challengeCountRequest(MapId));
    IsEnterWarrent = isWarrantOpen(*g_pMyInfo, index);

    Node* portrait = widget(this, kPortrait);
    addSprite(portrait, formatText("starreward/map_wanyed_guaiwutouxiang_%d.png", index), {.at = {224, 126}});

    const Mapdiaoluounit* stage = warrantStage();
    // Without a stage the portrait is shown and the count still requested, but the figures and
    // drops are left out.
    if (!stage) return;
    setText(this, kFirstFigure, std::to_string(stage->stamina), kWhite);
    widget<Label>(this, kFirstFigure)->setFontSize(20);
    for (const auto& [tag, value] : {std::pair{kSecondFigure, stage->reward1}, std::pair{kThirdFigure, stage->gold}}) {
        setLabelBox(this, tag, {100, 18}, TextAlignment::Right)->setFontSize(16);
        setText(this, tag, std::to_string(value), kWhite);
    }
    widget(this, kDrops)
        ->addChild(DropStrip::create(this, *stage,
                                     {.firstSlot = {50, 52},
                                      .pitch = 86,
                                      .slots = 6,
                                      .framesWhenEmpty = 5,
                                      .unitScale = 0.75f,
                                      .tappedSlots = 5,
                                      .unitDetailZ = 40,
                                      .showsSouls = false}));
}

void CLayerWarrent::update(float dt) {
    LayerDlg::update(dt);
    // Time is counted only while the fight button is locked. Once kFightLockSeconds have passed,
    // the button is released and the counter returns to 0, so that the next lock runs its full
    // length.
    if (m_clickAllowed) return;
    m_lockedFor += dt;
    if (m_lockedFor < kFightLockSeconds) return;
    m_clickAllowed = true;
    m_lockedFor = 0;
}

void CLayerWarrent::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::MapChallenges) {
        const ChallengeReply reply = readChallengeReply(packet);
        if (reply.result == ChallengeReply::kDone) {
            // Attempts can be bought only when none are left. With 0 left and 2 bought, the price
            // shown is the one after two purchases; with 1 left, it is the price for none bought.
            IsCanBuy = reply.count.left <= 0;
            showCounts(reply.count.left, IsCanBuy ? reply.count.bought : 0);
        } else if (reply.result == kCountRefusedForMoney) {
            showTip("dlg_no_money");
        }
    } else if (id == msg::BuyMapChallenge) {
        const ChallengeReply reply = readChallengeReply(packet);
        if (reply.result == ChallengeReply::kDone) {
            // The cost isn't deducted here; the player's money is requested from the server
            // instead.
            sendRequest(msg::Money);
            showCounts(reply.count.left, reply.count.bought);
        } else if (reply.result <= kLastPurchaseRefusal) {
            showTip("lead_get_warrentcnt" + std::to_string(reply.result));
        }
    } else if (id == msg::BattleStart) {
        const std::uint8_t result = packet.readU8();
        if (result != 0) return explainTimedBattleRefusal(result);
        // The widget is optional, so a layout without it is accepted.
        if (Node* item = findWidget(menu(), kHiddenForBattle)) item->setVisible(false);
    }
}

void CLayerWarrent::showCounts(std::int32_t left, std::int32_t bought) {
    // The price depends on how many attempts were already bought: warrantPrice() picks the entry
    // and g_pGameInfo supplies its amount.
    setNumberText(this, kPrice, g_pGameInfo->priceOf(warrantPrice(bought)));
    setNumberText(this, kAttemptsLeft, left);
}

void CLayerWarrent::onBuyClick() const {
    if (IsCanBuy) {
        g_pNetMsgHandler->SendMsg(buyChallengeRequest(MapId));
    } else {
        showTip("lead_get_warrentcnt");
    }
}

void CLayerWarrent::onFightClick() {
    // Checked before the lock, so a closed warrant explains itself on every tap.
    if (!IsEnterWarrent) {
        showTip("lead_get_warrentcnt5");
        return;
    }
    if (!m_clickAllowed) return;
    const Mapdiaoluounit* stage = warrantStage();
    if (!stage) return;
    // The button itself is bound without a sound; this one plays only for a tap that gets past the
    // checks.
    playSound(sound::kCancel);
    // Locked before the request goes out. update() releases it after a time, whether or not a
    // reply has come.
    m_clickAllowed = false;
    if (!requestBattleWithParty(stage->mapId, "VRKN")) removeFromParent();
}

void CLayerWarrent::onBackClick() {
    // Reading the flag also clears it, so the elite challenge view is reopened once for each time
    // it was set, and only if the map is the main screen.
    if (std::exchange(g_isEnterFromEliteChallenge, false)) {
        if (auto* map = mainScreen<CLayerMap>()) map->showEliteChallengeView();
    }
    removeFromParent();
}

}  // namespace kavo
