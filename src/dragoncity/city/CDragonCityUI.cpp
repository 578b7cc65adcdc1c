/*
 * Shows one city on two pages, its enemies and the player's own status, and covers the screen
 * before a fight. `SetCityDetail` has to follow `init`: it binds the tabs that `markTab` needs,
 * asks for the enemies and opens their page. The player's state is taken from `g_pDragonMain`, so
 * switching pages refreshes the view from there.
 */
#include "dragoncity/city/CDragonCityUI.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/net/Requests.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/city/EnemyPage.h"
#include "dragoncity/city/StatusPage.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

constexpr int kPageZ = 100;

CDragonCityUI::Tag enemyTabOf(std::uint32_t ring) {
    if (ring < kBorderRing) return CDragonCityUI::kEnemyTab;
    return ring == kBorderRing ? CDragonCityUI::kBorderEnemyTab : CDragonCityUI::kCentreEnemyTab;
}

}  // namespace

CDragonCityUI::~CDragonCityUI() {
    if (!m_loadingPicture) return;
    // The fight will not start now, and nothing else would end the wait for it.
    m_loadingPicture->removeFromParent();
    circlescene::hidecircle();
}

bool CDragonCityUI::init() {
    buildScreen(
        {.file = "dragon/cityui/city.xml", .animLayer = "DragonCityUI", .menuZ = 1, .background = kWindowBackground});
    menu()->setTouchPriority(1);
    setShieldRect({0, 100, 480, 580});
    bindButton(
        this, kCloseButton, [] { g_pDragonMain->RemoveCityUI(); }, sound::kCancel);

    m_enemyPage = addChild(EnemyPage::create([this] { OnChangeEnemyClick(); }), kPageZ);
    m_statusPage = addChild(StatusPage::create(), kPageZ);
    m_shieldEffect =
        loopEffect("zidonganniu_eft", {.at = m_statusPage->shieldButtonPosition(), .z = 300, .additive = true});
    m_shieldEffect->setVisible(false);
    m_statusPage->refreshOpenBtn(g_pDragonMain->myInfo().shieldOn);
    return true;
}

void CDragonCityUI::SetCityDetail(CityId city) {
    m_city = city;
    const Tag enemyTab = enemyTabOf(city.ring);
    // Of the three enemy tabs only the one for the city's ring is shown, and that same one is
    // bound to the enemy page below.
    for (const Tag tab : {kEnemyTab, kBorderEnemyTab, kCentreEnemyTab}) showWidget(this, tab, tab == enemyTab);
    m_tabs[kStatusPage] = bindCheckBox(this, kStatusTab, [this] { OnPageChangeClick(kStatusPage); });
    m_tabs[kEnemyPage] = bindCheckBox(this, enemyTab, [this] { OnPageChangeClick(kEnemyPage); });

    sendWithCircle(enemyListRequest(city));
    addSprite(widget(this, kPictureHolder), formatText("dragon/cityui/%s_%d.png", "dragon_map", createTag(city)),
              {.at = {70, 90}});
    markTab(kEnemyPage);
    // Called directly, because `OnPageChangeClick` skips the change when `m_nPage` already has
    // this value, and the pages' visibility would then not be set.
    changepage(kEnemyPage);
}

void CDragonCityUI::setMyInfo(const MyDragonInfo& me) {
    m_statusPage->setMyInfo(me);
}

void CDragonCityUI::refreshMyState() {
    m_statusPage->refreshMyState(g_pDragonMain->myInfo());
}

void CDragonCityUI::setOccupyTime(std::uint32_t occupiedSeconds) {
    m_statusPage->setOccupyTime(occupiedSeconds);
}

void CDragonCityUI::showEnemies(const std::vector<EnemyInfo>& enemies) {
    m_enemyPage->hideEnemyCell();
    // The centre shows a single player. Elsewhere a list shorter than `kCellCount` leaves the
    // remaining cells hidden, and a longer one is cut off.
    const int cells = m_city.ring == kCentreRing ? 1 : EnemyPage::kCellCount;
    const int shown = std::min(cells, static_cast<int>(enemies.size()));
    for (int cell = 0; cell < shown; ++cell) m_enemyPage->refreshEnemyCell(cell, enemies[cell]);
    // A list that arrives before the player has asked for other enemies shows no tip.
    if (m_bChangeEnemy && !enemies.empty()) showTip("refresh_succeed");
}

void CDragonCityUI::OnPageChangeClick(Page page) {
    if (page != m_nPage) changepage(page);
    // Also done when the page stays the same, so that a tap on the current tab still leaves
    // exactly that one checked.
    markTab(page);
}

void CDragonCityUI::changepage(Page page) {
    m_nPage = page;
    m_enemyPage->setVisible(page == kEnemyPage);
    m_statusPage->setVisible(page == kStatusPage);
    if (page == kEnemyPage) return g_pDragonMain->refreshnormalteam();
    // Sent without the waiting circle, and accordingly the handler of its reply hides none. Until
    // the time arrives, the page shows the state already held.
    sendRequest(msg::DragonOccupyTime);
    refreshMyState();
}

void CDragonCityUI::markTab(Page page) {
    const bool status = page == kStatusPage;
    m_tabs[kStatusPage]->SetCheck(status);
    m_tabs[kEnemyPage]->SetCheck(!status);
    setPicture(this, kTitlePicture,
               status ? "dragon/cityui/contest_rank_mystate.png" : "dragon/cityui/contest_rank_mystate1.png");
    setPicture(this, kTipPicture,
               status ? "dragon/cityui/contest_rank_tip0.png" : "dragon/cityui/contest_rank_tip1.png");
}

void CDragonCityUI::OnChangeEnemyClick() {
    m_bChangeEnemy = true;
    sendWithCircle(enemyListRequest(m_city));
}

void CDragonCityUI::update(float dt) {
    LayerDlg::update(dt);
    // The effect is made by this window and not by the status page, so hiding the page does not
    // hide it. Both conditions are therefore checked on each update.
    m_shieldEffect->setVisible(m_nPage == kStatusPage && g_pDragonMain->myInfo().shieldOn);
}

void CDragonCityUI::ShowLoading() {
    // A second call during the fade would add another picture and start the battle twice.
    if (m_loadingPicture) return;
    // The picture belongs to the running scene and would outlive this window, which is why the
    // destructor removes it.
    m_loadingPicture = addSprite(runningScene(), "loading/main_loading.png", {.at = {240, 400}, .z = 1000});
    m_loadingPicture->setOpacity(0);
    // The battle starts 1.5 seconds after this call: one second of fading and half a second of
    // waiting.
    m_loadingPicture->runAction(
        act::sequence({act::fadeIn(1), act::after(0.5f, guarded(this, [this] { callback_LoadingFadeInEnd(); }))}));
    circlescene::hidecircle2();
}

void CDragonCityUI::callback_LoadingFadeInEnd() {
    // The pointer is cleared before the battle starts. If this window is destroyed later, its
    // destructor finds no picture and leaves the circle alone.
    std::exchange(m_loadingPicture, nullptr)->removeFromParent();
    g_pDragonMain->StartBattle();
}

}  // namespace kavo
