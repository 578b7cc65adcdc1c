/*
 * Runs the dialog for one group of stages: the list, the detail of a chosen stage, and the
 * battles, sweeps and records reached from it. additemByMapid fills the list, and a tap on a cell
 * stores m_selectedStage, which the later battle, sweep and record requests use. The detail panel
 * reports its buttons through callbacks. Sweep replies come back through PaserMsg, which opens a
 * result panel over the detail. The dialog leaves through deletedlg, which tells its opener first.
 */
#include "world/stage/CLayerMapQuest.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/figures/CSixPoly.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "core/net/Requests.h"
#include "shop/timed/CLayerMVPPlayer.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "widgets/TableView.h"
#include "world/BattleEntry.h"
#include "world/MapGuides.h"
#include "world/MapIdKind.h"
#include "world/StoryProgress.h"
#include "world/stage/StagePanel.h"
#include "world/stage/StoryPage.h"
#include "world/stage/SweepPanel.h"

namespace kavo {
namespace {

enum Tag { kTable = 1, kListBackButton = 2 };

constexpr Rect kFirstCellArea{50, 545, 380, 80};
constexpr Rect kDareButtonArea{80, 145, 134, 40};
constexpr Rect kBossIconArea{39, 532, 95, 102};

constexpr int kBossBadgeZ = 99999;
constexpr Modal kStoryPageModal{.z = 10000, .priority = -3000};
constexpr Modal kSweepPanelModal{.priority = LayerDlg::kTopmostPriority};
constexpr std::uint8_t kSweepVeilOpacity = 200;
constexpr std::uint8_t kPassesPerSweep = 3;

}  // namespace

bool CLayerMapQuest::init(std::function<void()> onClosed) {
    m_onClosed = std::move(onClosed);
    buildScreen({.file = "map/mapquest/mapquest.xml", .animLayer = "LayerMapQuest", .menuZ = kMenuZ});
    // Black and opaque until a sweep result veils it and its closing clears it.
    setColor({0, 0, 0});
    setOpacity(255);
    m_listBackButton = bindButton(
        this, kListBackButton, [this] { ReturnToMain(); }, sound::kCancel);
    // This button gets a menu of its own because menu() is disabled while a detail is open, and
    // the way back must still work then.
    m_detailBackButton = addBackButton(addMenu(this, kMenuZ), [this] { questdetailclick(); });
    m_detailBackButton->setVisible(false);
    m_starGift.build(menu());
    constexpr Point kSweepEffectsAt{240, 370};
    // Both effects are created once and replayed for each sweep, the additive one beneath the
    // other.
    m_sweepEffects = {addEffect("saodangchenggong1_eft", {.at = kSweepEffectsAt, .z = 101}),
                      addEffect("lingquchenggong_eft", {.at = kSweepEffectsAt, .z = 100, .additive = true})};
    m_cells.build(
        widget<TableView>(this, kTable), [this](std::uint32_t mapId) { QuestCellClick(mapId); },
        [this](std::uint32_t mapId) { onEnterMapClick(mapId); });
    return true;
}

void CLayerMapQuest::additemByMapid(std::uint32_t groupKey) {
    const std::vector<std::uint32_t> stages = reachedStages(*g_pMyInfo, groupIdOfKey(groupKey));
    m_cells.fill(stages);
    // The gift belongs to the group, so its first stage is enough to find it. With no stage
    // reached there is no gift to show.
    m_starGift.setGift(stages.empty() ? nullptr : groupStarGift(g_pGameInfo->gifts, stages.front()));
    showGuideStep(kGuideFirstMap, -3, kFirstCellArea, "map_leader_3");
    showGuideStep(kGuideSecondMap, -2, kFirstCellArea, "map2_leader_1");
}

void CLayerMapQuest::QuestCellClick(std::uint32_t mapId) {
    playSound(sound::kConfirm);
    finishMapGuideSteps();
    // Stored for the detail's buttons, whose callbacks carry no map id.
    m_selectedStage = mapId;
    const Mapdiaoluounit* stage = GetDituName(mapId);
    if (!stage) return;
    // The list must take no taps while it is off screen; questdetailclick enables the menu again.
    menu()->setEnabled(false);
    m_cells.leaveToLeft();
    ShowQuestDetail(*stage);
}

void CLayerMapQuest::ShowQuestDetail(const Mapdiaoluounit& stage) {
    // The panel of an earlier stage may still be there, for example while it slides out, and two
    // must not overlap.
    if (m_detail) m_detail->removeFromParent();
    m_detail = addChild(StagePanel::create(this, stage,
                                           {.onDare = [this] { GameStartClick(); },
                                            .onSweep = [this] { GameSDTenClick(); },
                                            .onRecords = [this] { GameLGClick(); }}));
    m_detailBackButton->setVisible(true);
    if (m_detail->showsBoss()) addBossBadge(stage);

    // The step about the boss is passed over.
    showGuideStep(kGuideFirstMap, -2, {40, 545, 95, 103}, "map_leader_boss");
    guides().finish(kGuideFirstMap, -2);
    showGuideStep(kGuideFirstMap, -1, kDareButtonArea, "map_leader_4");
    showGuideStep(kGuideSecondMap, -1, kDareButtonArea, "map2_leader_2");
}

// It shows while a finger rests on the boss's icon.
void CLayerMapQuest::addBossBadge(const Mapdiaoluounit& stage) {
    const auto badge = CSixPoly::create(GetCombatMapByMapId(stage.mapId)->monsterId, stage.badgeValue);
    m_bossBadge = addAt(this, badge, {.at = {300, 490}, .z = kBossBadgeZ});
    // Starts hidden; the touch handlers show it.
    if (badge) badge->setVisible(false);
}

bool CLayerMapQuest::ccTouchBegan(const Touch& touch) {
    if (m_bossBadge && kBossIconArea.contains(touch.location)) m_bossBadge->setVisible(true);
    return StoryDialog::ccTouchBegan(touch);
}

void CLayerMapQuest::ccTouchMoved(const Touch& touch) {
    // Follows the finger: sliding off the icon hides the badge and sliding back shows it again.
    if (m_bossBadge) m_bossBadge->setVisible(kBossIconArea.contains(touch.location));
    StoryDialog::ccTouchMoved(touch);
}

void CLayerMapQuest::ccTouchEnded(const Touch& touch) {
    // Until the first map's guide is done, lifting the finger leaves the badge visible.
    if (m_bossBadge && guides().isLeadHasDone(kGuideFirstMap)) m_bossBadge->setVisible(false);
    StoryDialog::ccTouchEnded(touch);
}

void CLayerMapQuest::questdetailclick() {
    if (m_detail) m_detail->slideOut();
    // The touch handlers only ask whether the badge exists, so if it stayed, a touch on the icon's
    // area would bring it up over the list.
    if (m_bossBadge) m_bossBadge->removeFromParent();
    m_cells.comeBackFromLeft();
    menu()->setEnabled(true);
    m_detailBackButton->setVisible(false);
}

void CLayerMapQuest::ReturnToMain() {
    // Disabled first, so that menu() takes no taps during the half second in which the cells slide
    // away.
    menu()->setEnabled(false);
    m_cells.leaveToRight();
    runAction(act::after(0.5f, [this] { deletedlg(); }));
}

void CLayerMapQuest::deletedlg() {
    // Runs before the removal, which may release the dialog and this callback with it.
    if (m_onClosed) m_onClosed();
    removeFromParent();
}

void CLayerMapQuest::GameLGClick() {
    CLayerMVPPlayer* records = openOnScene(CLayerMVPPlayer::create(), {.z = 1000, .priority = -99999});
    if (!records) return;
    // The records open on the scene and not inside this dialog, so they may outlast it; the guard
    // ties the callback to the dialog's life. The back buttons are hidden below and return through
    // this callback.
    records->setOwner(guarded(this, [this] { showBackButtons(true); }));
    records->setMVPPlayerMsg(m_selectedStage, CLayerMVPPlayer::kFromStageDetail);
    showBackButtons(false);
}

void CLayerMapQuest::showBackButtons(bool visible) {
    m_listBackButton->setVisible(visible);
    m_detailBackButton->setVisible(visible);
}

void CLayerMapQuest::onEnterMapClick(std::uint32_t mapId) {
    // When the request returns false, the whole dialog closes.
    if (!requestBattleWithParty(mapId, "team not enough knight error : CLayerMapQuest::onEnterMapClick")) deletedlg();
}

void CLayerMapQuest::GameStartClick() {
    finishMapGuideSteps();
    const Mapdiaoluounit* stage = GetDituName(m_selectedStage);
    // The story comes before the battle only while the player's newest map lies below this boss
    // stage. With the newest at 105, boss stage 106 tells its story first; once the newest is 106,
    // the battle is requested directly.
    if (stage && stage->kind == StageKind::StoryBoss && g_pMyInfo->newestMapId < m_selectedStage) {
        CreateStoryDlg(stage->story);
    } else if (!requestBattleWithParty(m_selectedStage,
                                       "team not enough knight error : CLayerMapQuest::GameStartClick")) {
        deletedlg();
    }
}

void CLayerMapQuest::CreateStoryDlg(const std::string& text) {
    // The story page also opens on the scene, hence the guard. Its callback leads to
    // BossStartClick, which makes the battle request that GameStartClick put off.
    m_storyPage = openOnScene(StoryPage::create(text, guarded(this, [this] { BossStartClick(); })), kStoryPageModal);
}

void CLayerMapQuest::BossStartClick() {
    // A false result removes just the story page here, so the player is back at the stage's
    // detail, whereas GameStartClick closes the dialog.
    if (!requestBattleWithParty(m_selectedStage, "VRKN")) OpenNoTili();
}

void CLayerMapQuest::OpenNoTili() {
    if (m_storyPage) m_storyPage->removeFromParent();
}

void CLayerMapQuest::GameSDTenClick() {
    // The waiting circle stays until PaserMsg sees the sweep reply.
    sendWithCircle(sweepRequest(m_selectedStage, kPassesPerSweep));
}

void CLayerMapQuest::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::Sweep) return;
    // Hidden before the result is looked at, so that a refused sweep also ends the waiting.
    circlescene::hidecircle();

    const SweepReply reply = readSweepReply(packet);
    switch (reply.result) {
        case SweepResult::Swept: showSweepResult(reply); break;
        case SweepResult::NoStamina: circlescene::QuickBuyTili(); break;
        case SweepResult::BagFull: circlescene::QuickBuyBag(); break;
        case SweepResult::NeedsThreeStars: showTip("msg_saodang_sanxing"); break;
    }
}

void CLayerMapQuest::showSweepResult(const SweepReply& reply) {
    // The reply may arrive after the detail has gone, or while an earlier result is still open. It
    // is then dropped, along with the requests below.
    if (!m_detail || m_sweepPanel) return;
    setOpacity(kSweepVeilOpacity);
    showBackButtons(false);
    m_detail->showBattleButtons(false);
    const auto panel =
        SweepPanel::create(m_selectedStage, reply.passes,
                           {.onProgressEnd = [this] { celebrateSweep(); }, .onOk = [this] { GameSDOkClick(); }});
    m_sweepPanel = openModal(this, panel, kSweepPanelModal);

    // A sweep changes these values on the server, so they are fetched anew. The unit and weapon
    // lists are asked for only when something was won for them.
    sendRequests({msg::Stamina, msg::Profile, msg::Money});
    if (reply.unitsWon()) sendRequest(msg::UnitList);
    if (reply.itemsWon()) sendRequest(msg::WeaponList);
}

void CLayerMapQuest::celebrateSweep() {
    for (CEffect* effect : m_sweepEffects) effect->showOnce();
    playSound(sound::kSuccess);
}

void CLayerMapQuest::callback_anim(CAnim* anim, std::string_view type, std::string_view /*movementId*/) {
    // Hides a sweep effect once it has played to its end, ready for the next showOnce. Events from
    // other animations are ignored.
    if (std::ranges::find(m_sweepEffects, anim) != m_sweepEffects.end() && CAnim::isComplete(type))
        anim->setVisible(false);
}

void CLayerMapQuest::GameSDOkClick() {
    setOpacity(0);
    showBackButtons(true);
    m_detail->showBattleButtons(true);
    // This runs from the panel's own OK callback, so removing the panel comes last.
    m_sweepPanel->removeFromParent();
}

}  // namespace kavo
