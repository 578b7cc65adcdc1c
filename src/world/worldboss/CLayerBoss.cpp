/*
 * Runs the screen before the world-boss fight, with the boss, the ranking, the party and the
 * panels opened from it. init draws the party and the button from g_pMyInfo and then asks for the
 * boss, whose reply goes through onBossInfo. Replacing a member runs from the unit dialog to the
 * picker, then to refreshlayer, which sends the request, and the reply redraws the party. Panels
 * are held by weak handles, so an empty handle means that none is open.
 */
#include "world/worldboss/CLayerBoss.h"

#include "battle/BattleStart.h"
#include "battle/figures/CAvatar.h"
#include "battle/worldboss/WorldBossMessages.h"
#include "core/data/CMyInfo.h"
#include "core/data/TextConversion.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "core/state/CStateMgr.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/detail/LineupPanel.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/HeroCard.h"
#include "roster/team/TeamMessages.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "world/MapIdKind.h"
#include "world/worldboss/LuckyLineupFlag.h"

namespace kavo {
namespace {

enum Look { kTagBase = 8000, kSpareNode = 11000, kEveningPlate = 17527, kNoonPlate = 17528, kTitle = 131654 };
// Each is the first of four, one for each slot of the party.
enum Card {
    // Slots count from 0 here: the third slot's portrait is 8061 + 2 = 8063.
    kFrame = 8011,
    kBadge = 8031,
    kPortrait = 8061,
    kSlotMark = 8071,
    kTens = 8081,
    kUnits = 8091,
    kMarker = 8101,
    kExtra = 8161
};
// Each is the first of the ranking's rows.
enum Rank { kRankName = 8180, kRankDamage = 8190, kRankBackground = 8200 };
enum RewardPanel { kRewardTagBase = 300000, kRewardCloseButton = 300010 };

// These rows are there even while nobody holds them.
constexpr int kPodiumRows = 3;
constexpr std::uint32_t kEveningBossMonster = 149984;
constexpr std::uint32_t kNoonBossMonster = 149994;
constexpr int kPickerZ = 50;
constexpr std::size_t kLongestName = 299;  // bytes

void OnBtnGoClick() {
    // The globals are set before the state is requested, so that they are in place whenever the
    // fight starts. The map id is the one that onBossInfo stored.
    g_bWorldBoss = true;
    g_bWorldBossLoaded = false;
    g_nWorldBossMapID = static_cast<int>(g_pMyInfo->worldBoss.mapId);
    g_pStateMgr->request(StateId::Combat);
}

// False when it was not open.
bool closePanel(WeakRef<Node>& panel) {
    if (!panel) return false;
    // The handle is emptied before the panel goes, so it cannot be closed twice.
    std::exchange(panel, nullptr)->removeFromParent();
    return true;
}

void setRankText(Label* label, std::string_view text) {
    label->setDimensions({200, 20});
    label->setHorizontalAlignment(TextAlignment::Left);
    setText(label, text);
}

}  // namespace

CLayerBoss::~CLayerBoss() {
    // OnBtnDiziClick sets this global and nothing in this class clears it earlier, so without this
    // line lucky lineups would go on counting in hero figures elsewhere.
    g_bBoss = false;
}

bool CLayerBoss::init() {
    buildScreen({.file = "boss/boss.xml", .animLayer = "LayerBoss", .tagBase = kTagBase, .menuZ = 20});
    addTitleEffect();
    setTextKey(this, kTitle, "shijiemowang");
    bindButton(
        this, kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    bindButton(this, kRewardButton, [this] { OnBtnRewardClick(); });
    bindButton(this, kGoButton, OnBtnGoClick, sound::kNone);
    bindButton(
        this, kLuckyButton, [this] { OnBtnLuckyClick(); }, sound::kNone);
    for (int i = 0; i < static_cast<int>(kTeamSize); ++i) {
        // Slots are numbered from 1 in the player's data, but the widgets from 0.
        bindButton(this, kFirstSlotButton + i, [this, i] { OnBtnDiziClick(i + 1); });
    }
    // The rows from the fourth on stay hidden until showRanking has an entry for them.
    for (int row = kPodiumRows; row < static_cast<int>(kWorldBossRanks); ++row) hideWidget(this, kRankBackground + row);
    hideWidget(this, kSpareNode);
    // The button and the party use what g_pMyInfo already holds, so the screen is filled before
    // the reply comes.
    refreshGoButton();
    SetTeamInfo();
    sendWithCircle(Packet(msg::WorldBossInfo));
    return true;
}

void CLayerBoss::SetTeamInfo() {
    for (int i = 0; i < static_cast<int>(kTeamSize); ++i) {
        const auto part = [this, i](Card first) { return widget<Sprite>(this, first + i); };
        // Hidden before SetSoulSprite, which is handed the badge and so has the last word on it.
        hideWidget(this, kBadge + i);
        hideWidget(this, kExtra + i);
        // The portrait of an empty slot turns.
        part(kPortrait)->stopAllActions();
        part(kPortrait)->setRotation(0);
        // The unit may be null for an empty slot, and the call is made all the same, so that a
        // slot just vacated is redrawn.
        SetSoulSprite(part(kPortrait), part(kFrame), part(kBadge), part(kTens), part(kUnits), part(kMarker),
                      g_pMyInfo->unitInSlot(i + 1));
        showWidget(this, kSlotMark + i);
    }
}

void CLayerBoss::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::WorldBossInfo: onBossInfo(readWorldBossInfo(packet)); break;
        case msg::WorldBossState:
            // The packet is not read here; the button and the marker follow what g_pMyInfo holds
            // at this moment.
            refreshGoButton();
            if (CLayerMain* frame = mainFrame())
                frame->showMarker(CLayerMain::kWorldBossMarker, g_pMyInfo->worldBoss.open);
            break;
        case msg::ChangeLineup:
            SetTeamInfo();
            circlescene::hidecircle();
            break;
        default: break;
    }
}

void CLayerBoss::onBossInfo(const WorldBossInfo& info) {
    const bool open = info.state == WorldBossInfo::State::Open;
    // In a state other than Open or Closed there is no boss, and the stored one is reset, map id
    // included.
    const bool exists = open || info.state == WorldBossInfo::State::Closed;
    g_pMyInfo->worldBoss = exists ? WorldBossState{info.mapId, open} : WorldBossState{};
    showRanking(info.status.ranking);
    // Must follow the assignment to worldBoss, from which it takes whether the button is enabled.
    refreshGoButton();
    circlescene::hidecircle();
    showBoss(info.mapId);
}

void CLayerBoss::showRanking(const std::vector<DamageRank>& ranking) {
    // Rows beyond the end of the list are not touched: with two entries the third podium row keeps
    // its look, and the fourth stays hidden.
    for (int row = 0; row < std::ssize(ranking); ++row) {
        setRankText(widget<Label>(this, kRankName + row), utf8Prefix(ranking[row].name, kLongestName));
        setRankText(widget<Label>(this, kRankDamage + row), formatText("%d", ranking[row].damage));
        if (row >= kPodiumRows) showWidget(this, kRankBackground + row);
    }
}

void CLayerBoss::showBoss(std::uint32_t mapId) {
    // Any other id, such as that of a reply without a boss, leaves the plates and the figure as
    // they were.
    if (GetMapIdKind(mapId) != MapIdKind::WorldBoss) return;
    const bool evening = mapId == kEveningBossMap;
    showWidget(this, kEveningPlate, evening);
    showWidget(this, kNoonPlate, !evening);

    // The information can arrive more than once, and without this a second figure would stand on
    // top of the first.
    removeAnim(m_boss.get());
    refreshAnimLayer();
    CAvatar* boss = addAnim(CAvatar::create(evening ? kEveningBossMonster : kNoonBossMonster, FigureKind::Monster));
    boss->setZOrder(2);
    boss->setPosition(150, 380);
    boss->playIdle();
    m_boss = boss;
}

void CLayerBoss::refreshGoButton() {
    widget<MenuItem>(this, kGoButton)->setEnabled(g_pMyInfo->worldBoss.open);
}

void CLayerBoss::OnBtnBackClick() {
    // One press closes one panel, in this order, because the chain stops at the first that was
    // open. The screen itself leaves when none was. Nothing may follow removeFromParent here,
    // since it can release the last reference to this object.
    if (!closePanel(m_luckyPanel) && !closePanel(m_unitDialog) && !closePanel(m_rewardPanel)) removeFromParent();
}

void CLayerBoss::OnBtnRewardClick() {
    LayerDlg* panel = openModal(this, LayerDlg::create(), {.z = 21});
    // The panel has its own tag base, far from the screen's 8000, so its close button is bound by
    // a tag of its own.
    panel->buildScreen({.file = "boss/reward.xml", .tagBase = kRewardTagBase, .menuZ = 20});
    panel->menu()->setTouchPriority(1);
    bindButton(
        panel, kRewardCloseButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    m_rewardPanel = panel;
}

void CLayerBoss::OnBtnLuckyClick() {
    m_luckyPanel = openModal(this, LineupPanel::createLucky([this] { OnBtnBackClick(); }), {.z = 20});
}

void CLayerBoss::OnBtnDiziClick(std::uint32_t slot) {
    const ObjectUnitInfo* member = g_pMyInfo->unitInSlot(slot);
    if (!member) return;
    // Copied, because the change and detail handlers need the unit, and its slot, after the dialog
    // has closed.
    m_selected = *member;
    // Set before the dialog gets the unit, since the flag decides whether lucky lineups show in
    // the figures.
    g_bBoss = true;

    CLayerDetailDlg* dialog = openModal(this, CLayerDetailDlg::create(), {.z = 25});
    dialog->SetUnitInfo(m_selected);
    bindButton(dialog, CLayerDetailDlg::kChangeButton, [this] { OnBtnChangeClick(); })->setVisible(true);
    bindButton(dialog, CLayerDetailDlg::kDetailButton, [this] { OnBtnDetailClick(); })->setVisible(true);
    bindButton(
        dialog, CLayerDetailDlg::kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    m_unitDialog = dialog;
}

void CLayerBoss::OnBtnChangeClick() {
    closePanel(m_unitDialog);
    // A picker that is still open is kept, so there is never a second one whose picks would be
    // lost.
    if (!m_picker) m_picker = openSoulPicker(*this, kOnePick, PickRules::TeamChange, kPickerZ);
}

void CLayerBoss::refreshlayer() {
    const std::vector<std::uint32_t> picks = closeSoulPicker(m_picker);
    // Leaving without a pick sends nothing. Otherwise the party on screen stays as it is until the
    // ChangeLineup reply calls SetTeamInfo.
    if (picks.empty()) return refreshAnimLayer();
    sendWithCircle(changeMemberRequest(picks.front(), m_selected.teamSlot));
}

// The page fills the screen, so as a child its buttons would lie under the main bar.
void CLayerBoss::OnBtnDetailClick() {
    closePanel(m_unitDialog);
    CStateMain* state = mainState();
    // The dialog is already closed by now, so if the page cannot be created the player is back on
    // this screen.
    if (!state || !state->createDetail(DetailMode::Own)) return;
    state->setDetail(m_selected);
    state->show();
}

}  // namespace kavo
