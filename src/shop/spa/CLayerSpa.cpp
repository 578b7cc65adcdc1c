/*
 * Runs the spa screen, where taps fill a progress bar and the tap that fills it claims the bath.
 * The state behind spa() is shared: tap handlers raise its tap count, and the refresh methods turn
 * it into scenery, words, bar and pose. Server results arrive through onSpaInfo, onStart and
 * onUpdate. While the spa is closed, update counts down to the next period and then asks for the
 * state again. callback_anim ends the flash that follows a bath or an upgrade and starts the
 * closing effects.
 */
#include "shop/spa/CLayerSpa.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "audio/Audio.h"
#include "core/SoundSwitches.h"
#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "shop/spa/CLayerSpaUpdate.h"
#include "shop/spa/CSpaMgr.h"
#include "shop/spa/SpaRules.h"
#include "ui/Modal.h"
#include "ui/ReturnToOpener.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/text/TimeText.h"
#include "ui/widgets/RisingSparks.h"

namespace kavo {
namespace {

// Widget tags in the layout. kTagBase is handed to buildScreen.
enum Look {
    kTagBase = 2500,
    kProgressTrack = 2520,
    kProgressIcon = 2521,
    kOneThird = 2522,
    kTwoThirds = 2523,
    kFull = 2524,
    kProgressFrame = 2525,
    kRestoredNote = 2526,
};

// The nodes of each level's scenery.
constexpr std::array<std::array<int, 2>, kHighestSpaLevel + 1> kScenery{{{2501, 2551}, {2516, 2517}, {2518, 2519}}};
// Nodes that a publisher's layout may have and the spa never shows.
constexpr int kUnusedNodes[] = {2503, 2504, 2505, 2513, 2514};

constexpr float kTapCooldown = 1.5f;
constexpr float kPollSeconds = 10;
constexpr int kFigureZ = 2;
constexpr int kWordsZ = 5;
constexpr int kCountdownZ = 4;
constexpr int kSparksZ = 19;

// Indexed by the values of Words, so the order here must follow that enum.
constexpr std::string_view kWordEffects[] = {"wenquannini_eft", "zi_dianwo_eft", "zi_yao_eft", "zi_bieting_eft",
                                             "zi_ya_eft"};

// These are the movements that callback_anim follows with "idle_1". The ripples play plain
// "touch", which does not match, so they are not sent to a movement meant for the figures.
bool isTouch(std::string_view movement) {
    return movement == "touch_1" || movement == "touch_2" || movement == "touch_3";
}

}  // namespace

bool CLayerSpa::init() {
    setShieldRect(kDesignRect);
    setZOrder(10);
    buildScreen({.file = "spa/LayerSpa.xml", .animLayer = "Spa", .tagBase = kTagBase, .menuZ = 20});
    setTextKey(this, kTitle, "qmv_dlg_titlename_19");
    bindButton(
        this, kReturnButton, [this] { returnToOpener(*this); }, sound::kCancel);
    for (const int tag : kUnusedNodes) {
        if (Node* node = findWidget(this, tag)) node->setVisible(false);
    }
    bindButton(this, kUpgradeButton, [this] { onUpdateClick(); });
    showWidget(this, kUpgradeButton, spa().level < kHighestSpaLevel);
    for (int tag = kFirstProgressWidget; tag <= kLastProgressWidget; ++tag) hideWidget(this, tag);

    // The effects, tap areas and countdown must exist before refreshBg, which uses their pointers
    // unchecked. The first drawing shows the state already held; the reply to the request below
    // brings it up to date.
    addEffects();
    addTapAreas();
    addCountdown();
    refreshBg();
    RefreshProgress();
    RefreshTouch2Progress();
    sendRequest(msg::SpaState);
    if (g_BGMSwitch) audio::playMusic("music/spa_mix.mp3", true);
    startGuide();
    return true;
}

void CLayerSpa::addEffects() {
    const Point wordsAt = GetScreenPos(-69, -100, 166, 139);
    for (int word = 0; word < kWordCount; ++word) {
        const std::string_view name = kWordEffects[word];
        m_words[word] = addEffect(name, {.at = wordsAt, .z = kWordsZ});
        // The sigh is the one word effect that does not loop. All are created here and later just
        // shown or hidden.
        m_words[word]->play(name, word == kAah ? CAnim::kOnce : CAnim::kLoop);
    }
    showWords({kHello, kTapMe});
    m_max = addEffect("social_spa_max", {.at = GetScreenPos(316, 60, 72, 24), .z = kWordsZ});
    m_flash = addEffect("baibg_eft", {.at = GetScreenPos(-480, -800, 480, 800), .z = kWordsZ, .scale = 2});
    m_claimed = addEffect("lingquchenggong_eft", {.at = {240, 400}, .z = kWordsZ, .additive = true});
    m_dog = loopEffect("spa_hunluo",
                       {.at = GetScreenPos(37, 425, 188, 206), .z = kFigureZ, .movement = "idle_1", .scale = 0.5f});
    // No movement is given, because RefreshTouch2Progress chooses the pose from the progress.
    m_girl = addEffect("spa_nini", {.at = GetScreenPos(230, 348, 243, 328), .z = kFigureZ, .scale = 0.5f});
    m_girl->setVisible(true);
    m_leftRipple = loopEffect("spa_shuibo", {.at = GetScreenPos(32, 511, 220, 40), .z = 1, .movement = "idle"});
    m_rightRipple = loopEffect("spa_shuibo", {.at = GetScreenPos(239, 511, 220, 40), .z = 1, .movement = "idle"});
    loopEffect("spa_reqi", {.at = GetScreenPos(251, 500, 220, 132), .z = 10, .movement = "idle"});
    m_restored = addEffect("huifutili_eft", {.at = GetScreenPos(70, 360, 367, 66), .z = 10});
    addTitleEffect(1);
}

void CLayerSpa::addTapAreas() {
    constexpr Placement kArea{.at = {250, 400}, .z = kFigureZ};
    m_dogArea = addTouchArea(
        menu(), {480, 300}, kArea, [this] { onTouch1Click(); }, sound::kNone);
    // Added last, so it takes the taps that both cover.
    m_girlArea = addTouchArea(
        menu(), {480, 300}, kArea, [this] { onTouch2Click(); }, sound::kNone);
}

void CLayerSpa::addCountdown() {
    constexpr Rect kCountdownBox{81, 340, 318, 88};
    m_countdownPicture =
        addSprite(this, "spa/social_spa_countdown.png", {.at = GetScreenPos(kCountdownBox), .z = kCountdownZ});
    // It fills its box, whatever the size of its picture.
    const Size picture = m_countdownPicture->getContentSize();
    // Guards the divisions below against a picture without a size.
    if (picture.width > 0 && picture.height > 0) {
        m_countdownPicture->setScale(kCountdownBox.width / picture.width, kCountdownBox.height / picture.height);
    }
    m_countdownPicture->setVisible(false);
    m_countdown =
        addLabel(this, "", {.size = 28, .color = {255, 246, 0}, .box = {200, 34}, .valign = VerticalAlignment::Center},
                 {.at = {237, 401}, .z = kCountdownZ});
    m_countdown->setVisible(false);
}

void CLayerSpa::startGuide() {
    guides().declare(kGuideSpa, 0, {}, {}, {}, getStringByName("lead_spa_1"));
    guides().declare(kGuideSpa, 1, {}, {}, {}, getStringByName("lead_spa_2"));
    // The third step points at the upgrade button, so its rectangle is taken from the finished
    // layout. The steps are declared before the guide is started at step 0.
    guides().declare(kGuideSpa, 2, {}, {}, GetNodeRect(widget(this, kUpgradeButton)), getStringByName("lead_spa_3"));
    guides().nextWithCover(kGuideSpa, 0, {.autoFinish = true});
}

// Redraws what depends on the shared state, which must already hold the new values. It also serves
// an upgrade, where the level alone may have changed.
void CLayerSpa::onSpaInfo() {
    showWidget(this, kUpgradeButton, spa().level < kHighestSpaLevel);
    refreshBg();
    RefreshProgress();
    RefreshTouch2Progress();
}

// Open and closed are opposites here: an open spa shows the figures and takes taps, a closed one
// shows the notice and the countdown. Of the scenery, just the nodes of the current level stay
// visible.
void CLayerSpa::refreshBg() {
    const CSpaMgr& state = spa();
    for (int level = 0; level <= kHighestSpaLevel; ++level) {
        for (const int tag : kScenery[level]) showWidget(this, tag, level == state.level);
    }
    for (MenuItem* area : {m_dogArea, m_girlArea}) area->setEnabled(state.isOpen);
    for (CEffect* figure : {m_dog, m_girl, m_leftRipple, m_rightRipple}) figure->setVisible(state.isOpen);
    showWidget(this, kClosedNotice, !state.isOpen);
    m_countdownPicture->setVisible(!state.isOpen);
    m_countdown->setVisible(!state.isOpen);
    init_Particle();
}

void CLayerSpa::init_Particle() {
    const std::uint8_t level = spa().level;
    if (level == 0) return;
    // refreshBg comes here repeatedly, so the old sparks go before new ones are added; otherwise
    // they would pile up. Level 0 has no sparks and returns earlier.
    if (m_particles) m_particles->removeFromParent();
    m_particles = addChild(risingSparks(level == 1 ? "particle/green.png" : "particle/blue.png"), kSparksZ);
}

// Shows the words in the list and hides the rest, so an empty list clears them all.
void CLayerSpa::showWords(std::initializer_list<Words> shown) {
    for (int word = 0; word < kWordCount; ++word) {
        m_words[word]->setVisible(std::ranges::find(shown, word) != shown.end());
    }
    // The greeting and the sigh start again whenever they appear.
    for (const Words word : shown) {
        if (word == kHello || word == kAah) m_words[word]->play(kWordEffects[word], CAnim::kOnce);
    }
}

// Draws the bar for one of three cases: closed, bath taken, or still tapping. The tap count lives
// in the shared state and not in this layer, so reopening the screen after two taps shows two
// thirds again.
void CLayerSpa::RefreshProgress() {
    CSpaMgr& state = spa();
    if (!state.isOpen) {
        for (int tag = kFirstProgressWidget; tag <= kLastProgressWidget; ++tag) hideWidget(this, tag);
        showWords({});
        return;
    }
    if (state.isDone) {
        // Taps after the bath still raise the count; it is cleared here so that they never add up
        // to another claim.
        state.spaTapCount = 0;
        hideWidget(this, kOneThird);
        hideWidget(this, kTwoThirds);
        showWidget(this, kFull);
        showWidget(this, kRestoredNote);
        showWords({});
        m_max->setVisible(false);
        m_flash->setVisible(false);
        showTip("spa_used");
    } else {
        showTapProgress(state.spaTapCount);
    }
    // The track, icon and frame are hidden by init and while the spa is closed, so both open cases
    // have to show them again.
    for (const int tag : {kProgressTrack, kProgressIcon, kProgressFrame}) showWidget(this, tag);
}

// One and two taps each light their own part of the bar; from kTapsToBathe on, the full bar and
// the note replace them. Reaching exactly kTapsToBathe also claims the bath, so calling this with
// that count sends a request.
void CLayerSpa::showTapProgress(int taps) {
    showWidget(this, kOneThird, taps == 1);
    showWidget(this, kTwoThirds, taps == 2);
    showWidget(this, kFull, taps >= kTapsToBathe);
    showWidget(this, kRestoredNote, taps >= kTapsToBathe);
    switch (taps) {
        case 0: showWords({kHello, kTapMe}); break;
        case 1: showWords({kHello, kMore}); break;
        case 2: showWords({kHello, kDontStop}); break;
        case kTapsToBathe:
            showWords({kHello, kAah});
            onStartOver();
            break;
        default:
            showWords({});
            showTip("spa_used");
            break;
    }
}

// The third tap claims the bath.
void CLayerSpa::onStartOver() {
    sendRequest(msg::SpaBathe);
    CSpaMgr& state = spa();
    refreshBg();
    // Set at once, without waiting for the reply, so a further tap takes the finished branch of
    // RefreshProgress and sends no second claim.
    state.isDone = true;
    // Or a later period's bath would be claimed without a tap.
    state.spaTapCount = 0;
    m_max->setVisible(true);
    m_max->play("max_eft", CAnim::kLoop);
    m_flash->showLooping();
    // The flash is shared with upgrades; this tells callback_anim which of the two it belongs to.
    m_flashFollowsBath = true;
}

void CLayerSpa::RefreshTouch2Progress() {
    const CSpaMgr& state = spa();
    // The pose is played once for each refresh. A closed spa hides the girl, so no pose is chosen
    // then.
    if (state.isOpen) m_girl->play(girlPose(state.isDone, state.spaTapCount), CAnim::kOnce);
}

void CLayerSpa::onTouch1Click() {
    // A tap within 1.5 seconds of the last counted one is dropped whole: no progress, sound or
    // movement.
    if (dogCooldown > 0) return;
    dogCooldown = kTapCooldown;
    ++spa().spaTapCount;
    m_dog->play("touch_1", CAnim::kOnce);
    m_leftRipple->play("touch", CAnim::kOnce);
    playSound("music/spa_souldog.mp3");
    RefreshProgress();
}

void CLayerSpa::onTouch2Click() {
    if (girlCooldown > 0) return;
    girlCooldown = kTapCooldown;
    ++spa().spaTapCount;
    playSound("music/spa_nini.mp3");
    m_rightRipple->play("touch", CAnim::kOnce);
    // Must come before RefreshProgress. On the last tap that call sets isDone and puts the count
    // back to 0, and the pose would then be chosen from the finished state instead of from this
    // tap.
    RefreshTouch2Progress();
    RefreshProgress();
}

void CLayerSpa::onUpdateClick() {
    openModal(this, CLayerSpaUpdate::create(), {.z = CLayerSpaUpdate::kZ});
}

void CLayerSpa::onStart(const SpaBathReply& reply) {
    switch (reply.result) {
        case SpaBathResult::Bathed:
            showTip("spa_use", std::int64_t{staminaGained(reply)});
            playSound("music/update.mp3");
            // Cleared before showSpaMark, so that the mark is brought up to date with the bath
            // taken.
            g_pGameInfo->spaMark = false;
            showSpaMark();
            // The reply's gain is used for the tip; the stamina itself is asked for from the
            // server.
            sendRequest(msg::Stamina);
            break;
        case SpaBathResult::PeriodOver: showTip("spa_timeout"); break;
        case SpaBathResult::AlreadyBathed: showTip("spa_used"); break;
        default: break;
    }
}

// Handles the answer to an upgrade. Just a success redraws the screen; the other results leave it
// alone and tell the player why, or offer a recharge when crystals are short.
void CLayerSpa::onUpdate(SpaUpgradeResult result) {
    switch (result) {
        case SpaUpgradeResult::Upgraded:
            onSpaInfo();
            if (CLayerMain* frame = mainFrame()) frame->onShowDaocaorenUpdateEft();
            // Started after onSpaInfo, which hides the flash if the bath has already been taken.
            m_flash->showLooping();
            m_flashFollowsBath = false;
            break;
        case SpaUpgradeResult::HighestLevel: showTip("spa_max"); break;
        case SpaUpgradeResult::NoCrystals: circlescene::ShowGotoChongzhi("shuijin"); break;
        case SpaUpgradeResult::NeedsVip5: showTip("error_spa_vip5"); break;
        case SpaUpgradeResult::NeedsVip8: showTip("error_spa_vip8"); break;
        default: break;
    }
}

void CLayerSpa::update(float dt) {
    // The cooldowns stop at 0, and run on whether the spa is open or closed.
    dogCooldown = std::max(dogCooldown - dt, 0.0f);
    girlCooldown = std::max(girlCooldown - dt, 0.0f);
    if (!spa().isOpen) {
        nextPeriod -= dt;
        if (nextPeriod < 0) {
            // Held at 0, so each later frame goes below it again and keeps the poll timer running
            // until the spa opens.
            nextPeriod = 0;
            pollTimer -= dt;
            if (pollTimer < 0) {
                sendRequest(msg::SpaState);
                // Adding keeps the overshoot: a timer at 0 and a frame of 0.02 seconds give -0.02,
                // a request, and 9.98 seconds to the next one.
                pollTimer += kPollSeconds;
            }
        }
        // The cast drops the fraction, so 59.9 seconds are shown as 59.
        setText(m_countdown, spacedTimeText(static_cast<std::int64_t>(nextPeriod)));
    }
    LayerDlg::update(dt);
}

void CLayerSpa::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    if (CAnim::isComplete(type)) {
        if (isTouch(movementId)) anim->play("idle_1", CAnim::kLoop);
        // These effects play once and would otherwise stay on the screen at their last frame.
        if (anim == m_words[kHello] || anim == m_words[kAah] || anim == m_restored) anim->setVisible(false);
    } else if (anim == m_flash && CAnim::isLoopComplete(type)) {
        m_max->setVisible(false);
        m_flash->setVisible(false);
        m_claimed->showOnce();
        // An upgrade restores nothing.
        if (m_flashFollowsBath) m_restored->showOnce();
    }
}

void CLayerSpa::onExit() {
    showSpaMark();
    // Brings back the menu music in place of the spa's, unless music is off or the main state is
    // gone.
    if (g_BGMSwitch && mainState()) audio::playMusic("music/menu_bgm.mp3", true);
    LayerDlg::onExit();
}

}  // namespace kavo
