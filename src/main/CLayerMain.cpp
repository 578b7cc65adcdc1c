/*
 * Runs the frame around the game's main layers: the info bar, the main bar, the chat and VIP
 * buttons, and the effects played over them. The pieces are built in init, which also asks the
 * server for their data; update then drives the bars and keeps the main bar's flag in step with
 * the map results. Taps on the main bar pass through OnMainBtnClick, which changes the layer by
 * way of CStateMain. Several globals are shared with other screens, so the order in which they are
 * read and cleared matters.
 */
#include "main/CLayerMain.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "base/Random.h"
#include "battle/BattleReturn.h"
#include "battle/BattleStart.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "core/state/LoadingPictures.h"
#include "main/CStateMain.h"
#include "main/frame/StoryGuides.h"
#include "main/system/CLayerChangeIcon.h"
#include "main/system/CLayerJudge.h"
#include "roster/team/CLayerSouls.h"
#include "shop/RechargeCheck.h"
#include "shop/prompts/CLayerGoLianjin.h"
#include "shop/vip/CLayerVip.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "world/BattleEntry.h"
#include "world/map/CLayerMap.h"

namespace kavo {
namespace {

enum Look { kFirstMarker = 37, kLastMarker = 41, kNewChatMark = 60, kQuietChatLook = 105, kNewChatLook = 106 };

constexpr int kMenuZ = 200;
constexpr int kMenuPriority = -2900;
constexpr int kLoadingPictureZ = 1000;
constexpr int kTopmostZ = 99999;

constexpr std::uint32_t kLastMapWithoutChat = 1001;
constexpr float kAchievementPollSeconds = 300;
constexpr float kMapResultsPatience = 5;
constexpr float kBattleFadeSeconds = 1;

constexpr Point kTopLeft{0, kDesignSize.height};
constexpr std::string_view kUpgradeEffect = "upgradesuccess_eft";

}  // namespace

bool CLayerMain::init() {
    buildScreen({.file = "main/layer_main.xml", .animLayer = "LayerMain", .menuZ = kMenuZ});
    menu()->setTouchPriority(kMenuPriority);
    setTouchEnabled(true);
    for (int marker = kFirstMarker; marker <= kLastMarker; ++marker) hideWidget(this, marker);
    m_infoBar.build();
    m_mainBar.build([this](LayerTag entry) { OnMainBtnClick(entry); });
    m_board.build();
    onTap(widget<MenuItem>(this, kHeadIconButton), [this] { OnChangeIconClick(); });
    bindButton(this, kVipButton, [this] { onVipBtnClick(); });
    bindButton(this, kChatRoomButton, [this] { OnChatRoomClick(); });
    // This button is looked up first because a layout may lack it; the others are bound without a
    // check.
    if (findWidget<MenuItem>(this, kChatButton)) bindButton(this, kChatButton, [this] { OnShowChatLayer(); });
    StartNewChat(false);
    g_combatLoadingIndex = rng::below(static_cast<int>(g_combatLoading.size()));
    // Made now but kept hidden until OnEnterGame fades it in.
    m_loadingPicture = addSprite(this, combatLoadingPicture(), {.at = kDesignSize.center(), .z = kLoadingPictureZ});
    m_loadingPicture->setVisible(false);

    sendRequests({msg::MapResults, msg::FriendGifts, msg::Stamina, msg::Profile, msg::OfflineChat, msg::ContestNotes,
                  msg::AchievementPoints});
    schedule("onAchievementmsgReflash", kAchievementPollSeconds, [](float) { sendRequest(msg::AchievementPoints); });
    return true;
}

void CLayerMain::update(float dt) {
    ILayer::update(dt);
    m_mainBar.update(dt);
    m_infoBar.update(dt);
    awaitMapResults(dt);
    checkPendingRecharge(dt);
}

void CLayerMain::awaitMapResults(float dt) {
    // The flag is copied on each frame, so if g_bMapResAccept is cleared again, the main bar stops
    // taking taps too.
    g_bMainBtnEnable = g_bMapResAccept;
    if (g_bMapResAccept) return;
    m_mapResultsWait += dt;
    if (m_mapResultsWait < kMapResultsPatience) return;
    // Asked again as long as the results stay away, but not on every frame.
    m_mapResultsWait = 0;
    // Frame times add up in m_mapResultsWait, so this goes out about every 5 seconds while no
    // results come.
    sendWithCircle(Packet(msg::MapResults));
}

void CLayerMain::ShowMyInfo() {
    m_infoBar.showProfile();
    // Reading the flag also clears it, whether or not a level was gained, so a battle that has
    // shown the level-up holds back the effects here for one call only.
    const bool shownByBattle = std::exchange(g_bCombatLevelUp, false);
    if (g_pMyInfo->levelUp && !shownByBattle) playLevelup();
}

bool CLayerMain::takesBarTaps() const {
    return guides().hasMask() && g_bMainBtnEnable && m_mainBar.takesTaps();
}

void CLayerMain::OnMainBtnClick(LayerTag entry) {
    finishBarGuideSteps();
    // This layer hangs on the running scene and is taken off by its tag, even when the tap goes on
    // to change nothing.
    runningScene()->removeChildByTag(CLayerGoLianjin::kAlchemyTag);
    CStateMain* state = mainState();
    // A guide that pointed at the map goes on on the map that is open, as it would on a new one; also when the tap
    // comes too soon to switch screens, since its step on the bar has ended all the same.
    if (auto* map = state && entry == state->currentTag() ? state->screen<CLayerMap>() : nullptr) map->resumeGuide();
    if (!state || !takesBarTaps()) return;

    playSound(sound::kPage);
    m_mainBar.setSelected(entry);
    // Cleared before the change, so that code run by ChangeLayer already reads 0.
    if (entry == LAYER_MAP) g_nCombatMapID = 0;
    state->ChangeLayer(entry);
    if (entry == LAYER_LOBBY) state->checkNextLead();
    // The summon guide leaves early: on this path the bar gets no cover, the chat is not closed
    // and further taps are not paused.
    if (entry == LAYER_SOULS && guides().isRunning(kGuideSummon)) {
        guides().finish(kGuideSummon);
        if (auto* lineup = state->screen<CLayerSouls>()) lineup->SetTutorial(m_tutorialUnit);
        return;
    }
    m_mainBar.ShowCover(entry);
    state->CloseLayerChat();
    m_mainBar.pauseTaps();
}

void CLayerMain::OnChangeIconClick() {
    if (CStateMain* state = mainState()) state->CloseLayerChat();
    addChild(CLayerChangeIcon::create());
}

void CLayerMain::OnShowChatLayer() {
    if (CStateMain* state = mainState()) state->ShowLayerChat();
}

void CLayerMain::OnChatRoomClick() {
    // Up to map 1001 the tap does nothing, and the button keeps its look.
    if (g_pMyInfo->newestMapId <= kLastMapWithoutChat) return;
    ShowBtnChatRoom(false);
    // Hiding the button has already hidden its looks, but passed the old m_newChat on; this call
    // clears it, so that the button comes back quiet.
    StartNewChat(false);
    OnShowChatLayer();
}

void CLayerMain::GotoPingjia() {
    // While m_judge still holds a dialog, a second one is not opened over it.
    if (m_judge) return;
    m_judge = openModal(this, CLayerJudge::create(), {.z = 10});
}

void CLayerMain::onVipBtnClick() {
    // One above the menu, which would otherwise cover it.
    addChild(CLayerVip::create(), kMenuZ + 1);
}

void CLayerMain::showMarker(Marker marker, bool visible) {
    showWidget(this, marker, visible);
}

// The looks follow the button as well as the news. With the button hidden, new lines show nothing
// but are remembered in m_newChat, and the mark appears once ShowBtnChatRoom(true) runs.
void CLayerMain::StartNewChat(bool newLines) {
    m_newChat = newLines;
    const bool buttonShown = widget(this, kChatRoomButton)->isVisible();
    showWidget(this, kNewChatMark, buttonShown && newLines);
    showWidget(this, kNewChatLook, buttonShown && newLines);
    showWidget(this, kQuietChatLook, buttonShown && !newLines);
}

void CLayerMain::ShowBtnChatRoom(bool visible) {
    showWidget(this, kChatRoomButton, visible);
    // Must follow the change of visibility, which StartNewChat reads back from the button.
    StartNewChat(m_newChat);
}

void CLayerMain::PlayGetEft() {
    playFromStart("lingquchenggong_eft", {.at = {240, 400}, .z = kTopmostZ});
    playFromStart("lingquchenggong1_eft", {.at = {250, 420}, .z = kTopmostZ});
    playSound(sound::kSuccess);
}

void CLayerMain::playLevelup() {
    // The effects are stacked in the order of the list, at 201 to 205, so reordering the names
    // changes which one covers which.
    int z = kMenuZ;
    for (const char* name :
         {"qishituanbg_eft", "qishituannini_eft", "qishituanstars_eft", "qishituanzi_eft", "qishituanzi2_eft"}) {
        playFromStart(name, {.at = kTopLeft, .z = ++z});
    }
}

void CLayerMain::playdragonfire() {
    constexpr int kFlames = 4;
    for (int flame = 0; flame < kFlames; ++flame) {
        playFromStart(formatText("huanlong_%d", flame), {.at = kTopLeft, .z = kTopmostZ});
    }
}

void CLayerMain::onShowDaocaorenUpdateEft() {
    playFromStart(kUpgradeEffect, {.at = kTopLeft, .z = 21});
    playSound("music/update.mp3");
}

void CLayerMain::hideDaocaorenUpdateEft() {
    // Uses find because operator[] would leave a null entry for an effect not yet played.
    if (const auto found = m_effects.find(kUpgradeEffect); found != m_effects.end()) found->second->setVisible(false);
}

// Each effect is made on first use and kept by name. The setup counts only that first time: a
// later call with another place or depth plays the effect where it was. It has to be made visible
// again because callback_anim hides it at the end.
void CLayerMain::playFromStart(std::string_view effectName, const EffectSetup& setup) {
    CEffect*& effect = m_effects[std::string(effectName)];
    if (!effect) effect = addEffect(effectName, setup);
    effect->setVisible(true);
    effect->play();
}

void CLayerMain::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // Hidden rather than removed, since m_effects keeps the pointer for the next play.
    if (CAnim::isComplete(type)) anim->setVisible(false);
}

void CLayerMain::OnEnterGame() {
    circlescene::hidecircle2();
    m_loadingPicture->setVisible(true);
    // Starts from fully transparent, or the picture would cover the screen at once instead of
    // fading in.
    m_loadingPicture->setOpacity(0);
    // The change to battle is the last step of the sequence, so it waits until the picture has
    // covered the screen, one second later.
    m_loadingPicture->runAction(
        act::sequence({act::fadeIn(kBattleFadeSeconds), act::call([this] { callback_LoadingFadeInEnd(); })}));
}

void CLayerMain::callback_LoadingFadeInEnd() {
    circlescene::hidecircle();
    if (CStateMain* state = mainState()) state->ChangeStateCombat();
}

void CLayerMain::CombatFaild(std::uint8_t code) {
    explainBattleRefusal(code, "NOMAP");
}

void CLayerMain::RefreshGuide() {
    startStoryGuide(m_mainBar);
}

void CLayerMain::ReturnToMap() {
    guideBackToMap(m_mainBar);
}

void CLayerMain::startsecondlead() {
    // Completed first, so that the second map's guide starts with this one already behind it.
    guides().complete(kGuideHeroLevelUp);
    startSecondMapGuide(m_mainBar);
}

void CLayerMain::ccTouchEnded(const Touch&) {
    // Both guides are finished wherever the touch ends; the handler for several touches below
    // finishes only the first, and only inside the guide's area.
    guides().finish(kGuideMainFrame);
    guides().finish(kGuideSummon);
}

void CLayerMain::ccTouchesEnded(TouchSet touches) {
    // Only the first touch is looked at, and the set must not be empty.
    if (guides().isLeadTouchInRect(touches.front().location)) guides().finish(kGuideMainFrame);
}

}  // namespace kavo
