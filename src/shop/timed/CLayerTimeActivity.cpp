/*
 * Shows the stage of one timed activity and starts its battle. RefreshUI() turns the activity's
 * index into a map id, which m_mapId keeps for the enter and records buttons. They look up or pass
 * on that id, so RefreshUI() has to run before either is of use. The server's answer to a battle
 * request arrives in PaserMsg().
 */
#include "shop/timed/CLayerTimeActivity.h"

#include "core/data/tables/MapTables.h"
#include "core/net/MessageIds.h"
#include "shop/timed/CLayerMVPPlayer.h"
#include "shop/timed/TimedStages.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "world/BattleEntry.h"
#include "world/BossLook.h"
#include "world/DropStrip.h"
#include "world/stage/StageLook.h"

namespace kavo {
namespace {

constexpr std::uint8_t kLastRefusal = 6;
constexpr Modal kRecordsModal{.z = 1000, .priority = -99999};

// A stage of a kind that has no colour of its own shows its stamina cost without a shadow.
void addStaminaFigure(Node& panel, const Mapdiaoluounit& stage, Point at) {
    // The comparison relies on the order of StageKind: each kind from Normal to StoryBoss goes to
    // addStaminaCost().
    if (stage.kind >= StageKind::Normal && stage.kind <= StageKind::StoryBoss) return addStaminaCost(panel, stage, at);
    addStrokeLabel(panel, std::to_string(stage.stamina), {.size = 20}, {.at = at})->setStrokeSize(0);
}

}  // namespace

void explainTimedBattleRefusal(std::uint8_t code) {
    // Code 3 shows the text "lead_get_warrenterror3". Code 0 and codes above 6 show nothing.
    // CLayerWarrent uses this as well.
    if (code >= 1 && code <= kLastRefusal) showTip("lead_get_warrenterror" + std::to_string(code));
}

bool CLayerTimeActivity::init() {
    LayerDlg::init();
    buildScreen({.file = "starreward/TimeActivity/timeactivity.xml", .animLayer = "LayerActivity1", .menuZ = 20});
    bindCloseButton(this, kBackButton);
    bindButton(
        this, kEnterButton, [this] { onEnterClick(); }, sound::kCancel);
    return true;
}

// Meant to run once per screen, since it adds nodes and removes none.
void CLayerTimeActivity::RefreshUI(int index) {
    // Stored before the look-up, so mapId() reports the chosen map even when it has no stage and
    // the rest is left blank.
    m_mapId = timeActivityMap(index);
    const Mapdiaoluounit* stage = GetFocusidbyDituid(m_mapId);
    if (!stage) return;

    addStars(*this, *stage, "map/mapquest/map_star1.png", {244, 554}, 51);
    addFigures(*stage);
    addStageName(*this, *stage, {255, 621}, {300, 24});
    addBossIcon(*this, *stage, {80, 577});
    // The boss's type comes from the combat map, not from the stage, and the label is left out
    // when there is no such map.
    if (const CombatMap* road = GetCombatMapByMapId(stage->mapId)) {
        addLabel(this, bossTypeText(road->monsterId), {.size = 16}, corner(165, 500));
    }
    addLabel(this, stage->desc, {.size = 18, .box = {350, 0}, .align = TextAlignment::Left}, {.at = {245, 248}});
    widget(this, kDrops)
        ->addChild(DropStrip::create(this, *stage,
                                     {.firstSlot = {180, 251},
                                      .pitch = 140,
                                      .slots = 3,
                                      .pieceScale = 1,
                                      .showsSouls = false,
                                      .weaponPicture = WeaponPicture::TableId}));

    Menu* records = addMenu(this, 20);
    addButton(records, "map/mapquest/map_tongguan.png", {.at = {60, 350}}, [this] { onRecordsClick(); });
}

void CLayerTimeActivity::addFigures(const Mapdiaoluounit& stage) {
    addFigure(*this, stage.stamina, {160, 550}, {30, 0});
    addFigure(*this, stage.reward1, {200, 446}, {});
    addFigure(*this, stage.gold, {380, 447}, {});
    addFigure(*this, stage.shownValue, {405, 587}, {30, 0});
    addStaminaFigure(*this, stage, {130, 22});
}

void CLayerTimeActivity::onEnterClick() {
    // The stage is looked up again from the id, so no pointer has to be kept between calls. Before
    // RefreshUI() the id is 0.
    const Mapdiaoluounit* stage = GetFocusidbyDituid(m_mapId);
    if (!stage) return;
    // The screen closes when requestBattleWithParty() returns false, and otherwise stays open.
    if (!requestBattleWithParty(stage->mapId, "VRKN")) removeFromParent();
}

void CLayerTimeActivity::onRecordsClick() const {
    // The records are requested only once the view is open. The mode passed along keeps the view
    // from running the owner callback that belongs to the stage detail.
    if (CLayerMVPPlayer* view = openOnScene(CLayerMVPPlayer::create(), kRecordsModal)) {
        view->setMVPPlayerMsg(m_mapId, CLayerMVPPlayer::kFromTimeActivity);
    }
}

void CLayerTimeActivity::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // Other messages are left unread.
    if (MessageId{main, sub} != msg::BattleStart) return;
    const std::uint8_t result = packet.readU8();
    // Result 0 means the battle is granted, and the enter button disappears. Any other value is
    // treated as a refusal code.
    if (result == 0) {
        hideWidget(menu(), kEnterButton);
    } else {
        explainTimedBattleRefusal(result);
    }
}

}  // namespace kavo
