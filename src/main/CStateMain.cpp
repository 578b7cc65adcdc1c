/*
 * Runs the state between battles as a switcher of screens. `Load` makes the scene and the frame,
 * `Init` covers them with a picture and asks the server for data, `PostLoad` picks the first
 * screen, and `MainStep` does the work that was put off to the next frame. `ChangeLayer` keeps
 * `m_currentTag`, `m_previousTag` and the slots of `m_screens` in step; a screen that is left is
 * only noted there and removed by `removeLeftScreen`. Screens and pop-ups are held by weak
 * references, so a lookup gives null once they are gone.
 */
#include "main/CStateMain.h"

#include "audio/Audio.h"
#include "base/Clock.h"
#include "battle/BattleReturn.h"
#include "battle/BattleStart.h"
#include "core/SoundSwitches.h"
#include "core/data/CBag.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "core/state/CStateMgr.h"
#include "core/state/LoadingPictures.h"
#include "dragoncity/CDragonMain.h"
#include "main/CLayerMain.h"
#include "main/MainScreens.h"
#include "main/hub/Hub.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/lobby/FeatureGates.h"
#include "opening/CLayerBlack.h"
#include "opening/CLayerStartCGMgr.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/list/CLayerSoulList.h"
#include "scene/Scene.h"
#include "shop/CLayerShop.h"
#include "social/chat/CLayerChat.h"
#include "social/chat/CLayerShowDlg.h"
#include "social/contest/CLayerBattleMap.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "world/map/CLayerMap.h"

namespace kavo {
namespace {

constexpr int kChatPanelTag = 100;

// Paint order within the scene: the detail page at 1000 covers the frame at 200, and the loading
// picture at 2000 covers both.
constexpr int kFrameZ = 200;
constexpr int kDetailZ = 1000;
constexpr int kLoadingPictureZ = 2000;

// The state is rebuilt after every battle, so these lists are requested again each time; the
// achievements are skipped once `g_pMyInfo` holds some.
void requestPlayerData() {
    sendRequests({msg::UnitList, msg::Teams, msg::WeaponList, msg::Prices, msg::Talents, msg::Stones, msg::Partners});
    if (g_pMyInfo->achievements.empty()) sendRequest(msg::Achievements);
    sendRequests(
        {msg::CombatPower, msg::SoulCapacity, msg::WeaponCapacity, msg::Money, msg::MailList, msg::SignInTable});
}

// The world bosses, and every map from the story's to the elites'.
bool isReachedFromMap(int mapId) {
    // Maps 8 and 11 lead back to the map, while 9, 10 and 10'002'001 lead to the lobby.
    return mapId == 7 || mapId == 8 || (mapId >= 11 && mapId <= 10'002'000);
}

}  // namespace

CStateMain::CStateMain() {
    audio::stopMusic();
    if (g_BGMSwitch) audio::playMusic("music/menu_bgm.mp3", true);
    // Each asks for its data when it is first made.
    CSingleton<CBag>::getInstance();
    guides();
}

void CStateMain::Load() {
    Scene& scene = createScene();
    // From here on `isLoaded` is true, so `mainState` can hand this state out and `PaserMsg` no
    // longer drops messages.
    m_frame = scene.addChild(CLayerMain::create(), kFrameZ);
    m_frame->m_pOwnerState = this;
}

void CStateMain::Init() {
    IState::Init();
    // Lies on top until `PostLoad` has built the first screen.
    m_loadingPicture = addSprite(scene(), kMainLoadingPicture, {.at = kDesignSize.center(), .z = kLoadingPictureZ});
    requestPlayerData();
    circlescene::showcircle();
    if (!CSingleton<CLayerStartCGMgr>::getMe()->heroChosen()) {
        CLayerBlack* cover = scene()->addChild(CLayerBlack::create());
        cover->m_pOwnerState = this;
        m_pBlack = cover;
    }
}

void CStateMain::PostLoad() {
    // The exchange clears the request while reading it, so a lost battle redirects the player once
    // and the next start goes by `g_nCombatMapID` again.
    switch (std::exchange(g_combatFailedGotoID, kNoScreenAfterFailure)) {
        case kToShop: goTo(LAYER_SHOP); break;
        case kToLevelUp:
            // The lobby must exist before `OpenSoulLevelup`, which looks it up; the bar
            // nonetheless shows the souls entry as selected.
            goTo(LAYER_LOBBY, LAYER_SOULS);
            OpenSoulLevelup();
            break;
        case kToStrengthen:
            goTo(LAYER_LOBBY, LAYER_SOULS);
            OpenWeaponQianghua();
            break;
        default: goTo(isReachedFromMap(g_nCombatMapID) ? LAYER_MAP : LAYER_LOBBY); break;
    }
    m_loadingPicture->removeFromParent();
}

void CStateMain::MainStep(bool, float dt) {
    if (g_pDragonMain) g_pDragonMain->update(dt);
    removeLeftScreen();
    removeClosedShowDialog();
    g_pMyInfo->beasts.growEnergy(wallclock::seconds());
    // The flag is cleared before the call, because `ChangeLayer` sets it again if the lineup fails
    // once more. That makes one attempt per frame.
    if (std::exchange(m_retrySouls, false)) ChangeLayer(LAYER_SOULS);
    countDownMysteryShop();
}

// The controller is global and was given this state's scene, so it must not outlive the state.
void CStateMain::UnInit() {
    g_pDragonMain.reset();
}

void CStateMain::CreateDragonMain() {
    g_pDragonMain = std::make_unique<CDragonMain>(*scene());
    m_frame->SetMyinfoVisible(false);
}

void CStateMain::DeleteDragonMain() {
    g_pDragonMain.reset();
    m_frame->SetMyinfoVisible(true);
}

// Switches the current tag at once but leaves the old screen in its slot. Going from the lobby to
// the map sets current to 2 and previous to 0, and the lobby goes away on the next `MainStep`. A
// tag without an opener changes nothing.
ILayer* CStateMain::ChangeLayer(LayerTag tag) {
    if (tag == m_currentTag) return revisitScreen();
    const ScreenOpener open = screenOpener(tag);
    if (!open) return nullptr;

    // Comes before the opener: it shows the info bar again, which the opener of the dragon city
    // then hides.
    DeleteDragonMain();
    const LayerTag left = std::exchange(m_currentTag, tag);
    if (left != LAYER_NONE) m_previousTag = left;
    // Left and entered again within one frame: the screen simply stays.
    if (m_screens[tag]) return nullptr;

    ILayer* screen = open(*this);
    m_screens[tag] = screen;
    // A null screen is normal for the dragon city, but here it means that the lineup could not be
    // made. Coming from the map, current and previous are then both 2, which `removeLeftScreen`
    // takes as nothing to remove.
    if (!screen && tag == LAYER_SOULS) {
        m_currentTag = left;
        m_retrySouls = true;
    }
    return screen;
}

ILayer* CStateMain::revisitScreen() {
    // `LAYER_NONE` is 7 and would index past the six slots; the dragon city has no screen in its
    // slot.
    if (m_currentTag == LAYER_DRAGON || m_currentTag == LAYER_NONE) return nullptr;
    if (auto* lobby = screen<CLayerLobby2>(); lobby && m_currentTag == LAYER_LOBBY) lobby->Back();
    m_frame->SetMyinfoVisible(true);
    return m_screens[m_currentTag].get();
}

ILayer* CStateMain::goTo(LayerTag tag, LayerTag entry) {
    ILayer* screen = ChangeLayer(tag);
    // Selected after the change, and even when that returned null, so it overrides the highlight
    // that the shop's opener sets.
    m_frame->selectEntry(entry);
    return screen;
}

void CStateMain::gotoChongzhi() {
    if (CLayerShop* shop = screen<CLayerShop>()) {
        shop->onQuickSwitch(ShopSwitch::Recharge);
        shop->GotoChongzhi();
    }
    m_frame->selectEntry(LAYER_MAP);
}

void CStateMain::gotoLibao() {
    if (CLayerShop* shop = screen<CLayerShop>()) shop->onQuickSwitch(ShopSwitch::GiftPacks);
    m_frame->selectEntry(LAYER_MAP);
}

void CStateMain::gotoFuncByTag(ShopSwitch tab) {
    if (tab == ShopSwitch::None || tab == ShopSwitch::GiftPacks) return;
    // The cast passes null on, so the tab is switched only when `goTo` returned a shop, be it new
    // or already current.
    if (auto* shop = dynamic_cast<CLayerShop*>(goTo(LAYER_SHOP, LAYER_MAP))) shop->onQuickSwitch(tab);
}

void CStateMain::GotoBattleMap() {
    constexpr int kBattleMapTag = 7000;
    // Over whatever the hub has opened (friends, mail, achievements), which the notice may have been asked from.
    constexpr int kOverHubScreensZ = 100;
    ILayer* hub = goTo(LAYER_SOCIAL);
    // The tag marks an open contest map, so a second request adds no other.
    if (hub && !hub->getChildByTag(kBattleMapTag)) {
        hub->addChild(CLayerBattleMap::create(), kOverHubScreensZ, kBattleMapTag);
    }
}

// A frame after the change, since it is often the old screen's own handler that asks for it. A lineup screen that
// failed to build leaves the screen it was asked from current, and that one stays.
void CStateMain::removeLeftScreen() {
    // The empty slot of the dragon city also ends here, as there is no screen to remove.
    if (m_previousTag == LAYER_NONE || m_previousTag == m_currentTag || !m_screens[m_previousTag]) return;
    std::exchange(m_screens[m_previousTag], nullptr)->removeFromParent();
    // The detail page goes with the screen that was left, so one opened in the same frame as the
    // change is closed too.
    delDetail();
    m_previousTag = LAYER_NONE;
    if (ILayer* current = m_screens[m_currentTag].get()) current->refreshAnimLayer();
}

void CStateMain::startMysteryShopCountdown(std::uint32_t seconds) {
    m_mysteryShop = {seconds, wallclock::seconds()};
}

void CStateMain::countDownMysteryShop() {
    if (!m_mysteryShop) return;
    const std::int64_t now = wallclock::seconds();
    // The pacer is consulted only when `advanceTo` returns false, and it limits how often this
    // check, made on every frame, sends the request.
    if (!m_mysteryShop->advanceTo(now) && m_mysteryShopAsked.allows(now)) sendRequest(msg::MysteryShopOffers);
    if (m_mysteryShop->secondsLeft == 0) g_pMyInfo->mysteryShopRotated = true;
    if (auto* lobby = screen<CLayerLobby2>()) lobby->refreshGift();
}

void CStateMain::checkNextLead() {
    if (auto* lobby = screen<CLayerLobby2>()) lobby->CheckLead();
}

void CStateMain::openLobbyFunction(int tag) {
    if (auto* lobby = screen<CLayerLobby2>()) lobby->OpenFuncByTag(tag);
}

void CStateMain::OpenZhanhun() {
    openLobbyFunction(CLayerLobby2::kSouls);
}

void CStateMain::OpenSoulLevelup() {
    openLobbyFunction(CLayerLobby2::kEvolve);
}

void CStateMain::OpenWeaponQianghua() {
    if (auto* lobby = screen<CLayerLobby2>()) lobby->OpenWeaponQianghua();
}

void CStateMain::OpenSoulSkill() {
    openLobbyFunction(CLayerLobby2::kSkillLearn);
}

void CStateMain::OpenEquipChange() {
    openLobbyFunction(CLayerLobby2::kEquipment);
}

void CStateMain::OpenFuwen() {
    // The lobby is tested first, so the gate is not asked without one. When `opentip` returns
    // true, the guide stays unfinished.
    if (!screen<CLayerLobby2>() || CLayerLobby2::opentip(kStonesGateMap)) return;
    guides().finish(kGuideStones);
    openLobbyFunction(CLayerLobby2::kStones);
}

// The cast holds because `createDetail` is the only place that fills `m_detail`.
CLayerDetail* CStateMain::detail() const {
    return static_cast<CLayerDetail*>(m_detail.get());
}

// Closes a page that is still open first, so there is at most one; false means that no page is
// held afterwards.
bool CStateMain::createDetail(DetailMode mode, const othuserinfo* other) {
    delDetail();
    m_detail = openModal(scene(), makeInitialized<CLayerDetail>(mode, other), {.z = kDetailZ});
    return detail() != nullptr;
}

void CStateMain::delDetail() {
    // The slot is emptied first, and the locked reference keeps the page alive until its removal
    // has finished.
    if (const Ref<ILayer> page = std::exchange(m_detail, nullptr).lock()) page->removeFromParent();
}

void CStateMain::hideDetail() {
    if (CLayerDetail* page = detail()) page->setVisible(false);
}

void CStateMain::setDetail(const ObjectUnitInfo& unit) {
    if (CLayerDetail* page = detail()) page->SetUnitInfo(unit);
}

void CStateMain::setDetail(const UnitInfoBase& unit) {
    if (CLayerDetail* page = detail()) page->SetUnitInfoBase(unit);
}

void CStateMain::setDetail(const Guaiwutujian& monster) {
    if (CLayerDetail* page = detail()) page->SetGuaiwuInfo(monster);
}

void CStateMain::show() {
    if (CLayerDetail* page = detail()) page->Show();
}

void CStateMain::changPos() {
    if (CLayerDetail* page = detail()) page->changePosition();
}

void CStateMain::hideChange() {
    if (CLayerDetail* page = detail()) page->hideChange();
}

void CStateMain::setOwner(ILayer* owner) {
    if (CLayerDetail* page = detail()) page->setOwener(owner);
}

void CStateMain::playEvoEffect(unsigned kind) {
    if (CLayerDetail* page = detail()) page->playEvoEffect(kind);
}

// With neither an owner nor a lineup screen, the picker is left to its caller unattached.
void CStateMain::setSoulListOwner(const Ref<CLayerSoulList>& list, ILayer* owner) {
    if (!owner) owner = soulScreen();
    if (!owner || !list) return;
    owner->addChild(list);
    list->setOwener(owner);
}

void CStateMain::GotoFrag() {
    if (auto* lobby = screen<CLayerLobby2>()) lobby->GotoFenjie();
}

void CStateMain::GotoHecheng() {
    if (auto* lobby = screen<CLayerLobby2>()) lobby->GotoHecheng();
}

void CStateMain::DeleteLevelDlg() {
    if (auto* map = screen<CLayerMap>()) map->RefreshStarBtn();
}

void CStateMain::MainEnterGame() {
    m_frame->OnEnterGame();
}

void CStateMain::ChangeStateCombat() {
    g_pStateMgr->request(StateId::Combat);
}

void CStateMain::clearBlack() {
    if (m_pBlack) m_pBlack->removeFromParent();
}

CLayerChat* CStateMain::chatPanel() const {
    return scene()->getChildByTag<CLayerChat>(kChatPanelTag);
}

void CStateMain::ShowLayerChat() {
    if (chatPanel()) return;
    CLayerChat* panel = scene()->addChild(CLayerChat::create());
    // `chatPanel` finds the panel by this tag; without it each call would add another.
    panel->setTag(kChatPanelTag);
    panel->m_pOwnerState = this;
}

void CStateMain::CloseLayerChat() {
    if (CLayerChat* panel = chatPanel()) panel->CloseChatBG();
}

void CStateMain::Whisper(const std::string& name) {
    if (!chatPanel()) {
        ShowLayerChat();
        showBtnChatRoom(false);
    }
    // Looked up again, since `ShowLayerChat` returns nothing.
    if (CLayerChat* panel = chatPanel()) panel->StartWhisper(name);
}

CLayerShowDlg* CStateMain::showDialog() const {
    return static_cast<CLayerShowDlg*>(m_showDialog.get());
}

void CStateMain::CreateShowDlg(std::string_view kind, std::uint32_t id, std::uint32_t ownedId) {
    const std::optional<LinkKind> link = linkKindOf(kind);
    if (!link) return;
    // A second link reuses the open pop-up and only gives it new content.
    if (!m_showDialog) {
        m_showDialog = scene()->addChild(CLayerShowDlg::create());
        m_showDialog->m_pOwnerState = this;
    }
    showDialog()->SetWeaponInfo(*link, id, ownedId);
}

void CStateMain::removeClosedShowDialog() {
    // The pop-up only reports that it wants to close; the removal happens here, in the frame step.
    if (!m_showDialog || !showDialog()->wantsToClose()) return;
    std::exchange(m_showDialog, nullptr)->removeFromParent();
    if (CLayerChat* panel = chatPanel()) panel->Refresh();
}

void CStateMain::StartChatShaning(bool newLines) {
    m_frame->StartNewChat(newLines);
}

void CStateMain::showBtnChatRoom(bool visible) {
    m_frame->ShowBtnChatRoom(visible);
}

void CStateMain::BoardPos(bool top) {
    m_frame->setBoardPos(top);
}

void CStateMain::ShowBoard(const std::vector<structBoard>& lines) {
    // Before `Load` there is no frame, and the lines are then dropped.
    if (m_frame) m_frame->ShowBoard(lines);
}

void CStateMain::PaserMsg(Packet& packet) {
    // The item counts are asked for only once, and may well arrive before `Load`.
    if (!m_frame && packet.id() != msg::ItemCounts) return;
    hub::dispatch(*this, packet);
    PaserSocket(packet);
    // The handlers before may have read from the packet, so the city gets it rewound.
    if (g_pDragonMain) g_pDragonMain->PaserMsg(packet.rewind());
}

// `isLoaded` is part of the test, so whoever gets a state here can use `frame()` without a null
// check.
CStateMain* mainState() {
    auto* state = g_pStateMgr ? g_pStateMgr->currentAs<CStateMain>() : nullptr;
    return state && state->isLoaded() ? state : nullptr;
}

CLayerMain* mainFrame() {
    return mainState() ? &mainState()->frame() : nullptr;
}

void refreshMoney() {
    if (CLayerMain* frame = mainFrame()) frame->reSetMoney();
}

}  // namespace kavo
