/*
 * Builds the lobby screen, asks the server for what it shows, and opens other screens from its
 * buttons. A press goes through OnBtnClick, which checks map gates and finishes guides, to
 * OpenFuncByTag, which clears the server's badge and creates the screen; the gift row has its own
 * path in OnGiftClick. Badge values from setNewByTag stay in m_badges, where clearBadgeOnServer
 * looks them up by their place in kBadgePlaces. SetLayerNow records the screen that Back closes,
 * and removeChild forgets it again.
 */
#include "main/lobby/CLayerLobby2.h"

#include "core/data/tables/MapTables.h"
#include "core/login/LayerLoginNewWeb.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/Requests.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/talents/CLayerTalent.h"
#include "main/CStateMain.h"
#include "main/lobby/FeatureGates.h"
#include "main/system/CLayerMail.h"
#include "main/system/CLayerPicture.h"
#include "main/system/CLayerSystem.h"
#include "roster/fragments/CLayerFrag.h"
#include "roster/fragments/CLayerhecheng.h"
#include "roster/growth/CLayerEvolve.h"
#include "roster/items/CLayerItemBag.h"
#include "roster/list/CLayerSoulList.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/daily/CLayerDaily.h"
#include "shop/events/CLayerhuodongMain.h"
#include "shop/events/EventMessages.h"
#include "shop/events/gifts/CLayerLevelGift.h"
#include "shop/gifts/CLayerLoginGift.h"
#include "shop/gifts/CLayerTimeGift.h"
#include "shop/invite/CLayerZhaomu.h"
#include "shop/rewards/RewardLinks.h"
#include "shop/signin/CLayerSigninDlg.h"
#include "shop/timed/CLayerTimeActivity.h"
#include "shop/timed/CLayerTimeActivityMain.h"
#include "social/achievements/LayerAchievement.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/ComposedText.h"
#include "ui/widgets/NewMarker.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

// Widgets that are not among the Function values. The numbers are looked up as tags in the loaded
// layout, so a change here needs the same change there.
enum Tag {
    kSpareButton = 18,
    kAlchemyButton = 19,
    kWebButton = 37,
    kActivityButton = 38,
    kSpareItem = 100,
    kRecruitButton = 101
};

// A depth among the children of the running scene, whereas kTimeActivityZ counts among the lobby's
// own children. The two are not compared with each other.
constexpr int kOverFrameZ = 1000;
constexpr int kTimeActivityZ = 800;
constexpr int kGiftScreenZ = 300;

// Where a button's badge stands in the server's list of them.
struct BadgePlace {
    CLayerLobby2::Function function;
    // The server's own numbering, which can differ from the entry's place in the table below.
    std::uint8_t position;
};

// The place in this table is also the index into m_badges, so the order must match the arguments
// of setNewByTag. It is not the server's position: fragments stand at place 2 here but at position
// 3 there, because 2 is left out.
constexpr BadgePlace kBadgePlaces[]{{CLayerLobby2::kSouls, 0},
                                    {CLayerLobby2::kEquipment, 1},
                                    {CLayerLobby2::kFragments, 3},
                                    {CLayerLobby2::kItemBag, 4},
                                    {CLayerLobby2::kStones, 5}};

// Ties a guide to the map that must be the player's newest one, and to the lobby button that the
// guide points at.
struct GuideStep {
    std::uint32_t newestMap;
    TUTORIAL_LEAD_ID guide;
    int step;
    CLayerLobby2::Function button;
    std::string_view textKey;
};

// Rows are matched by equality, so a guide is declared while exactly that map is the newest and
// not after the player has moved on. Two rows may share a button, as those for equipment do.
constexpr GuideStep kGuideSteps[]{
    {1001, kGuideHeroLevelUp, 1, CLayerLobby2::kSouls, "btn_lead_leavel"},
    {1003, kGuideEquip, 2, CLayerLobby2::kEquipment, "newleadweapon"},
    {kStrengthenGateMap, kGuideWeaponStrengthen, 2, CLayerLobby2::kEquipment, "tutorial_updateweapon2"},
    {kTalentsGateMap, kGuideTalent, -1, CLayerLobby2::kTalents, "newleadtianfu"},
    {kStonesGateMap, kGuideStones, -1, CLayerLobby2::kStones, "newleadfuwen"},
};

// Goes on the running scene instead of the lobby, so that its depth counts against the scene's
// other children.
void OnClickZhaomu() {
    runningScene()->addChild(CLayerZhaomu::create(), kOverFrameZ);
}

void requestLobbyData() {
    sendRequests({msg::Gifts, msg::Fragments, msg::LobbyBadges, msg::SignInState, msg::DailyProgress,
                  msg::AchievementPoints, msg::MysteryShopOffers});
    using enum LimitedEventType;
    // These requests carry an event type, so each type needs a message of its own, unlike the
    // plain ones sent in lists.
    for (const LimitedEventType type : {RechargeGift, CopperLottery, SilverLottery, GoldLottery}) {
        g_pNetMsgHandler->SendMsg(limitedEventsRequest(type));
    }
    sendRequests({msg::SpendingEvent, msg::TimeSoulEvent});
}

}  // namespace

bool CLayerLobby2::init() {
    buildScreen({.file = "lobby/layer_lobby2.xml", .animLayer = "LayerLobby2", .menuZ = 10});
    bindButtons();
    m_gifts.build(*this, [this](GiftRow::Entry entry) { OnGiftClick(entry); });
    // The replies set badges and gift markers, so the buttons and the gift row are in place before
    // anything is asked for.
    requestLobbyData();
    return true;
}

void CLayerLobby2::bindButtons() {
    for (const Function function : {kSouls, kEvolve, kFragments, kSkillLearn, kHandbook, kItemBag, kEquipment,
                                    kDragonCity, kTalents, kStones, kSystem, kMail}) {
        // The function is captured by value, since the loop variable is gone when the button is
        // pressed.
        bindButton(this, function, [this, function] { OnBtnClick(function); });
    }
    // The layout may lack this button, so it is bound only if found. The activity button below is
    // treated alike.
    if (findWidget(this, kAlchemyButton))
        bindButton(this, kAlchemyButton, [this] { openSubScreen(CLayerLianjin::create()); });
    bindButton(this, kRecruitButton, OnClickZhaomu);
    if (findWidget(this, kActivityButton)) {
        bindButton(this, kActivityButton, [this] {
            // The lobby is made the current layer before the activity screen is put on it.
            if (CStateMain* state = mainState()) state->ChangeLayer(LAYER_LOBBY);
            showTimeActivityMain();
        })->setVisible(true);
    }
    bindButton(this, kWebButton, [this] { OnWebBtnClick(); })->setPosition({358, 576});
    // Hiding comes after binding, so the buttons bound above keep their handlers and need only be
    // shown to work. The list names int because its tags come from two different enums, from which
    // no common type could be deduced.
    for (const int hidden : std::initializer_list<int>{kEvolve, kDragonCity, kWebButton, kSpareButton, kSpareItem}) {
        hideWidget(this, hidden);
    }
}

// Returns true when the gate is closed and the tip has been shown, so a caller stops on true. A
// map missing from the table leaves the name in the tip empty.
bool CLayerLobby2::opentip(std::uint32_t mapId) {
    if (isGateOpen(*g_pMyInfo, mapId)) return false;
    const Mapdiaoluounit* map = GetFocusidbyDituid(mapId);
    circlescene::createquicktip(composeKey("openlv", map ? map->name : std::string()));
    return true;
}

// Pressing a button ends the guides tied to it. Where there is a gate, it is checked first, so a
// press on a locked button neither ends the guide nor opens the screen. Tags without a case go
// straight on to OpenFuncByTag.
void CLayerLobby2::OnBtnClick(int tag) {
    switch (tag) {
        case kEvolve:
            for (const auto guide : {kGuideHeroLevelUp, kGuideHeroStrengthen, kGuideHeroAdvance})
                guides().finish(guide);
            break;
        case kHandbook: guides().finish(kGuideHandbook); break;
        case kEquipment:
            guides().finish(kGuideEquip);
            guides().finish(kGuideWeaponStrengthen);
            break;
        case kTalents:
            if (opentip(kTalentsGateMap)) return;
            guides().finish(kGuideTalent);
            break;
        case kStones:
            if (opentip(kStonesGateMap)) return;
            guides().finish(kGuideStones);
            break;
        default: break;
    }
    OpenFuncByTag(tag);
}

// Opens the screen without the gate and guide checks of OnBtnClick, so a direct call skips both.
// The badge is cleared first, even if no new screen then opens.
void CLayerLobby2::OpenFuncByTag(int tag) {
    clearBadgeOnServer(tag);
    switch (tag) {
        case kSouls: openSoulList(); break;
        case kEvolve: openSubScreen(CLayerEvolve::create()); break;
        case kHandbook: openSubScreen(CLayerPicture::create(HandbookCategory::Heroes)); break;
        case kFragments: GotoFenjie(); break;
        case kItemBag: openSubScreen(CLayerItemBag::create()); break;
        case kEquipment: openSubScreen(CDlgWeaponReplaceSel::create(0, CDlgWeaponReplaceSel::kHub)); break;
        case kSkillLearn: openSubScreen(CLayerSkillLearn::create()); break;
        case kTalents: openSubScreen(CLayerTalent::create()); break;
        case kStones: openSubScreen(CLayerStone::create()); break;
        case kSystem: openSubScreen(CLayerSystem::create()); break;
        case kMail: openSubScreen(CLayerMail::create()); break;
        case kDragonCity:
            // The main state builds this screen, so nothing happens when there is none.
            if (CStateMain* state = mainState()) state->CreateDragonMain();
            break;
        default: break;
    }
}

void CLayerLobby2::openSoulList() {
    // A second press while the list is open must not stack another over it.
    if (m_soulList) return;
    m_soulList = openSubScreen(CLayerSoulList::create(0, true));
    // The setup below needs the screen, which may not have been created. The list is opened for
    // browsing, with no limit on whom it shows.
    if (!m_soulList) return;
    m_soulList->setParameter(kBrowseOnly, PickRules::Anyone);
    m_soulList->setOwener(this);
}

void CLayerLobby2::GotoFenjie() {
    openSubScreen(CLayerFrag::create());
}

void CLayerLobby2::GotoHecheng() {
    openSubScreen(CLayerhecheng::create());
}

// The dialog is opened by the equipment screen, so that screen has to come up first; if it does
// not, nothing follows.
void CLayerLobby2::OpenWeaponQianghua() {
    auto* bag = openSubScreen(CDlgWeaponReplaceSel::create(0, CDlgWeaponReplaceSel::kHub));
    if (bag) bag->createDlgQianghua();
}

void CLayerLobby2::OnGiftClick(GiftRow::Entry entry) {
    switch (entry) {
        case GiftRow::kAchievements:
            if (auto* feats = openSubScreen(LayerAchievement::create(), LayerAchievement::kZ))
                feats->setTag(LayerAchievement::kScreenTag);
            break;
        case GiftRow::kDaily: openSubScreen(CLayerDaily::create(), 10); break;
        case GiftRow::kOnlineGift: openSubScreen(CLayerTimeGift::create(), kGiftScreenZ); break;
        case GiftRow::kLoginGift: openSubScreen(CLayerLoginGift::create()); break;
        // The sign-in dialog goes on the running scene at kOverFrameZ, and not through
        // openSubScreen like most entries here.
        case GiftRow::kSignIn: runningScene()->addChild(CLayerSigninDlg::create(), kOverFrameZ); break;
        case GiftRow::kRecharge: openRechargeTab(); break;
        case GiftRow::kLevelGift: openSubScreen(CLayerLevelGift::create(), kGiftScreenZ); break;
        case GiftRow::kActivities: openSubScreen(CLayerhuodongMain::create()); break;
        default: break;
    }
}

// Does nothing unless the events screen is open.
void CLayerLobby2::refreshHuodong() {
    if (auto* hub = subScreen<CLayerhuodongMain>()) hub->RefreshHD();
}

// The overview and the single activity exclude each other, so opening one removes the other. An
// overview that is already up is left as it is.
void CLayerLobby2::showTimeActivityMain() {
    if (m_timeActivity) m_timeActivity->removeFromParent();
    if (m_timeActivityMain) return;
    m_timeActivityMain = addChild(CLayerTimeActivityMain::create(), kTimeActivityZ);
    if (m_timeActivityMain) m_timeActivityMain->RefreshActivityMain();
}

// The counterpart of showTimeActivityMain. The index is used when the screen is created; one
// already open keeps what it shows.
void CLayerLobby2::showTimeActivity(int index) {
    if (m_timeActivityMain) m_timeActivityMain->removeFromParent();
    if (m_timeActivity) return;
    m_timeActivity = addChild(CLayerTimeActivity::create(), kTimeActivityZ);
    if (m_timeActivity) m_timeActivity->RefreshUI(index);
}

void CLayerLobby2::OnWebBtnClick() {
    if (CStateMain* state = mainState()) state->ChangeLayer(LAYER_LOBBY);
    LayerLoginNewWeb::OpenWebNew();
}

// The newest screen is kept as the current one and also put at the front of the list. A null
// screen, such as one that failed to open, changes nothing.
void CLayerLobby2::SetLayerNow(ILayer* screen) {
    if (!screen) return;
    m_current = screen;
    m_subScreens.emplace(m_subScreens.begin(), screen);
}

void CLayerLobby2::Back() {
    // Leaving the achievements asks for the points again, and the reply brings the lobby's marker
    // up to date through setQuestNew. The check must come before the removal, after which
    // m_current no longer names the screen.
    if (dynamic_cast<LayerAchievement*>(m_current.get())) sendRequest(msg::AchievementPoints);
    if (m_current) m_current->removeFromParent();
}

void CLayerLobby2::removeChild(Node* child, bool cleanup) {
    // The current screen is forgotten before the child goes, so nothing can reach it through
    // m_current during the removal. The child is not compared with it: removing any child empties
    // both m_current and the list.
    m_current.reset();
    ILayer::removeChild(child, cleanup);
    m_subScreens.clear();
}

// Brings the lobby back to use: a soul list left open is closed, then the screen is shown and
// takes touches again.
void CLayerLobby2::refreshlayer() {
    closeSoulPicker(m_soulList);
    setVisible(true);
    setTouchEnabled(true);
    refreshAnimLayer();
}

void CLayerLobby2::update(float dt) {
    ILayer::update(dt);
    // Called once per frame whatever its length, since dt is not passed on.
    m_gifts.countDown();
}

void CLayerLobby2::setNewByTag(std::uint8_t souls, std::uint8_t equipment, std::uint8_t fragments, std::uint8_t items,
                               std::uint8_t stones) {
    // The values are kept as well as shown, because clearBadgeOnServer needs them at the next
    // press. With 0, 2, 1, 0, 0 the badges of equipment and fragments go up and the other three go
    // down.
    m_badges = {souls, equipment, fragments, items, stones};
    for (std::size_t place = 0; place < std::size(kBadgePlaces); ++place) {
        setBadge(kBadgePlaces[place].function, m_badges[place] != 0);
    }
}

// Talents are not in kBadgePlaces, so this badge follows the points alone and pressing the button
// sends no clearing message.
void CLayerLobby2::setTianfuNewByTag(unsigned talentPoints) {
    setBadge(kTalents, talentPoints != 0);
}

// Sets a marker by tag without touching m_badges, so it causes no clearing message later.
void CLayerLobby2::SetLobbyBtnNew(int tag) {
    setNewMarker(findWidget(menu(), tag), true);
}

void CLayerLobby2::RemoveLobbyBtnNew(int tag) {
    setNewMarker(findWidget(menu(), tag), false);
}

// Each list puts up the badge afresh.
void CLayerLobby2::setBadge(Function function, bool shown) {
    setNewMarker(widget(menu(), function), false);
    setNewMarker(widget(menu(), function), shown);
}

// The badge itself goes when the server sends the list again.
void CLayerLobby2::clearBadgeOnServer(int tag) const {
    for (std::size_t place = 0; place < std::size(kBadgePlaces); ++place) {
        // With 0, 2, 1, 0, 0 stored, pressing fragments matches place 2, finds 1 there and sends
        // position 3. Pressing souls finds 0 and sends nothing. The stored value stays, so another
        // press before the next list sends the message again.
        if (kBadgePlaces[place].function != tag || m_badges[place] == 0) continue;
        g_pNetMsgHandler->SendMsg(Packet(msg::ClearLobbyBadge).writeU8(kBadgePlaces[place].position));
    }
}

// Reads the flag that the achievement points reply has stored, so it must be called after that.
void CLayerLobby2::setQuestNew() {
    m_gifts.showMarker(GiftRow::kAchievements, g_pMyInfo->achievementReady);
}

void CLayerLobby2::CheckLead() {
    for (const GuideStep& step : kGuideSteps) {
        if (step.newestMap != g_pMyInfo->newestMapId) continue;
        // The guide is given the button's rectangle, so the menu has to be built by now. It is
        // declared before it is moved on, because next refers to the same guide and step.
        guides().declare(step.guide, step.step, GetNodeRect(widget(menu(), step.button)), {}, {},
                         getStringByName(step.textKey));
        guides().next(step.guide, step.step);
    }
}

}  // namespace kavo
