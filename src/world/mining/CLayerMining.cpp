/*
 * Runs the gold mine's screen: a tap starts the digging or collects the gold, and a button opens
 * the upgrade. init builds the screen and asks for the mine's state; the on... methods take the
 * results and redraw from mine(), which holds level and state. onMiningInfo is the centre of it:
 * starting, collecting and the end of the countdown all lead there. The miner's animation keeps
 * itself going through callback_anim, one movement starting the next.
 */
#include "world/mining/CLayerMining.h"

#include "armature/CEffect.h"
#include "base/Random.h"
#include "core/data/CMyInfo.h"
#include "core/data/TextConversion.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "ui/Modal.h"
#include "ui/ReturnToOpener.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"
#include "ui/widgets/RisingSparks.h"
#include "world/mining/CLayerMiningUpdate.h"
#include "world/mining/CMiningMgr.h"

namespace kavo {
namespace {

enum Look { kTagBase = 3500, kSpareHint = 3506, kCountingMarker = 3508, kTitle = 6528 };

// Indexed by the mine's level, from 0 to kHighestMineLevel, so a higher top level needs another
// entry.
constexpr int kLevelBackgrounds[] = {3501, 3516, 3519};
constexpr int kEffectZ = 10;
constexpr std::size_t kLongestTip = 127;  // bytes
constexpr std::string_view kMinerCalls[] = {"music/mining_nini_a.mp3", "music/mining_nini_b.mp3",
                                            "music/mining_nini_c.mp3"};

}  // namespace

bool CLayerMining::init() {
    setShieldRect(kDesignRect);
    setZOrder(1);
    buildScreen({.file = "mining/mining.xml", .animLayer = "Mining", .tagBase = kTagBase, .menuZ = 20});
    setTextKey(this, kTitle, "qmv_dlg_titlename_20");
    bindButton(
        this, kReturnButton, [this] { returnToOpener(*this); }, sound::kCancel);
    bindButton(
        this, kUpgradeButton, [this] { openModal(this, CLayerMiningUpdate::create(), {.z = 50}); }, sound::kNone);
    Node* tapArea = addTouchArea(
        menu(), {480, 300}, {.at = {250, 400}, .z = 11}, [this] { onTouchClick(); }, "music/spa_nini.mp3");
    // The effects must exist before any mining result is handled, since onMiningInfo uses them
    // without a check.
    addEffects();
    // Until the state arrives it isn't known whether the mine is idle, digging or full, so no hint
    // is shown.
    for (const int tag : std::initializer_list<int>{kStartHint, kSpareHint, kCollectHint, kCountingMarker})
        hideWidget(this, tag);
    refreshBg();
    sendRequest(msg::MiningState);
    startGuide(tapArea);
    return true;
}

void CLayerMining::addEffects() {
    constexpr EffectSetup kMarker{.at = {324, 383}, .z = kEffectZ, .movement = "idle"};
    m_miner = loopEffect("mining_nini", {.at = {183.5f, 275}, .z = kEffectZ, .movement = "idle"});
    m_tapMe = loopEffect("social_mining_dianwo", kMarker);
    m_finished = loopEffect("social_mining_wanbi", kMarker);
    m_tapMe->setVisible(false);
    m_finished->setVisible(false);
    m_flash = addEffect("baibg_eft", {.at = {-240, 1200}, .z = kEffectZ, .scale = 2});
    constexpr Point kCentre{240, 400};
    constexpr int kCelebrationZ = 100;
    m_gold = addEffect("shouhuojinbi_eft", {.at = kCentre, .z = kCelebrationZ});
    m_success = addEffect("lingquchenggong_eft", {.at = kCentre, .z = kCelebrationZ, .additive = true});
    addTitleEffect(kEffectZ);
}

void CLayerMining::startGuide(Node* tapArea) {
    // One entry per guide step: the tap area for step 1 and the upgrade button for step 3. Steps 0
    // and 2 have an empty rectangle. The texts count from 1, so step 3 shows lead_mining_4.
    const Rect targets[] = {{}, GetNodeRect(tapArea), {}, GetNodeRect(widget(this, kUpgradeButton))};
    for (int step = 0; step < std::ssize(targets); ++step) {
        guides().declare(kGuideMining, step, targets[step], {}, {},
                         getStringByName(formatText("lead_mining_%d", step + 1)));
    }
    guides().nextWithCover(kGuideMining, 0, {.autoFinish = true});
}

void CLayerMining::refreshBg() {
    for (int level = 0; level <= kHighestMineLevel; ++level)
        showWidget(this, kLevelBackgrounds[level], level == mine().level());
    showWidget(this, kUpgradeButton, mine().level() < kHighestMineLevel);
    init_Particle();
}

void CLayerMining::init_Particle() {
    const std::uint8_t level = mine().level();
    if (level == 0 || level > kHighestMineLevel) return;
    // This runs on each refresh, so the old sparks have to go or they would pile up.
    if (m_particles) m_particles->removeFromParent();
    m_particles = addChild(risingSparks(level == 1 ? "particle/blue.png" : "particle/green.png"), 19);
}

// Zero seconds mean that no digging is under way. The mine's state then decides between the start
// and the collect hints. With 90 seconds both are hidden and the countdown is shown.
void CLayerMining::onMiningInfo(std::uint32_t seconds) {
    m_remaining = seconds;
    m_ready = seconds == 0;
    const bool canStart = m_ready && mine().isIdle();
    const bool canCollect = m_ready && mine().hasGold();
    showWidget(this, kCountingMarker, !m_ready);
    showWidget(this, kCountdown, !m_ready);
    showWidget(this, kStartHint, canStart);
    m_tapMe->setVisible(canStart);
    showWidget(this, kCollectHint, canCollect);
    m_finished->setVisible(canCollect);
    if (m_ready) {
        m_miner->play("idle", CAnim::kLoop);
    } else {
        // Played once and not looped, because its completion is what leads to the next movement in
        // continueDigging.
        m_miner->play("mining_1", CAnim::kOnce);
    }
    refreshBg();
}

void CLayerMining::update(float dt) {
    if (m_remaining > 0) {
        // The cast drops the fraction, so 59.9 seconds are shown as 59.
        setText(this, kCountdown, spacedTimeText(static_cast<std::int64_t>(m_remaining)));
        m_remaining -= dt;
        if (m_remaining <= 0) {
            // Sets m_remaining back to zero, so the end of the countdown is handled once.
            onMiningInfo(0);
            mine().refreshBadge(false);
        }
    }
    LayerDlg::update(dt);
}

void CLayerMining::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    // Effects report here by pointer. The miner goes on to its next movement, while the two
    // celebration effects hide after one run.
    if (anim == m_miner && CAnim::isComplete(type)) {
        continueDigging(movementId);
    } else if ((anim == m_gold || anim == m_success) && CAnim::isComplete(type)) {
        anim->setVisible(false);
    } else if (anim == m_flash && CAnim::isLoopComplete(type)) {
        m_flash->setVisible(false);
        if (CLayerMain* frame = mainFrame()) frame->onShowDaocaorenUpdateEft();
    }
}

// Runs mining_1, mining_2, mining_3 and back to mining_1. Other names match nothing, so the round
// ends once onMiningInfo has switched the miner to idle.
void CLayerMining::continueDigging(std::string_view completed) {
    if (completed == "mining_1") {
        m_miner->play("mining_2", CAnim::kOnce);
        playSound(kMinerCalls[rng::below(std::size(kMinerCalls))]);
    } else if (completed == "mining_2") {
        m_miner->play("mining_3", CAnim::kOnce);
        playSound("music/mining.mp3");
    } else if (completed == "mining_3") {
        m_miner->play("mining_1", CAnim::kOnce);
    }
}

void CLayerMining::onMiningBegin(MiningResult result, std::uint32_t seconds) {
    switch (result) {
        case MiningResult::Done: onMiningInfo(seconds); break;
        case MiningResult::StillDigging: showTip("mining_no_cool"); break;
        case MiningResult::NotCollected: showTip("mining_not_pick"); break;
        default: break;
    }
}

void CLayerMining::onMiningPick(MiningResult result, std::uint32_t gold) {
    switch (result) {
        case MiningResult::Done:
            // Goes back to the ready state with no countdown; the hint that appears depends on
            // what mine() says by now.
            onMiningInfo(0);
            // The result carries the new total, not the gain: with 1200 before and 1500 now, the
            // tip says 300. It must therefore be made before the stored gold is overwritten. The
            // 64-bit difference can't wrap round.
            circlescene::createquicktip(
                std::string(utf8Prefix(formatKey("mining_pick", std::int64_t{gold} - g_pMyInfo->gold), kLongestTip)));
            celebrateGold();
            g_pMyInfo->gold = gold;
            refreshMoney();
            break;
        case MiningResult::StillDigging: showTip("mining_no_cool"); break;
        case MiningResult::NothingToCollect: showTip("mining_cannot_pick"); break;
        default: break;
    }
}

void CLayerMining::celebrateGold() {
    // Both effects are hidden again by callback_anim when they complete.
    m_gold->showOnce();
    m_success->showOnce();
    playSound("music/update.mp3");
}

void CLayerMining::onMiningUpdate(MiningResult result, std::uint32_t crystals) {
    switch (result) {
        case MiningResult::Done:
            // This is the new balance, not the price, so it replaces the old one.
            g_pMyInfo->crystals = crystals;
            // Draws the level from mine(), which must already hold the new one when this is
            // called.
            refreshBg();
            refreshMoney();
            m_flash->showLooping();
            break;
        case MiningResult::StillDigging: showTip("mining_no_cool"); break;
        case MiningResult::HighestLevel: showTip("mining_max_level"); break;
        // Too few crystals lead to a dialog of circlescene instead of a tip.
        case MiningResult::NoCrystals: circlescene::ShowGotoChongzhi("shuijin"); break;
        case MiningResult::NeedsVip5: showTip("error_mining_vip5"); break;
        case MiningResult::NeedsVip8: showTip("error_mining_vip8"); break;
        default: break;
    }
}

void CLayerMining::onTouchClick() {
    // Both markers go at once, before any reply. onMiningInfo decides later which of them returns.
    m_tapMe->setVisible(false);
    m_finished->setVisible(false);
    // While the countdown runs, a tap sends nothing.
    if (!m_ready) return;
    if (mine().isIdle()) sendRequest(msg::MiningStart);
    if (mine().hasGold()) sendRequest(msg::MiningCollect);
}

}  // namespace kavo
