/*
 * Shows a lineup, the player's own or someone else's, with its totals, combinations and next map.
 * The own lineup is filled by replies: Teams brings the members, and Partners then brings the
 * partners and draws the screen. Another player's is drawn at once from m_player. Changes to the
 * own team are requested from here, and their replies come through PaserMsg, which updates
 * g_pMyInfo, takes the members from it again and redraws. The lineup and partner bonuses are kept
 * in g_pMyInfo, so they have to be stored before the totals are worked out.
 */
#include "roster/team/CLayerSouls.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/MapTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "render/Label.h"
#include "roster/RosterMessages.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/team/CLayerLittlePartner.h"
#include "roster/team/CombinationList.h"
#include "roster/team/MemberPicker.h"
#include "roster/team/TeamMessages.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/Lists.h"
#include "ui/layout/OptionalWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"
#include "world/StoryProgress.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 5000,
    kBackButton = 5010,
    kCombinationList = 5037,
    kTeamTotal = 5040,
    kNextMap = 5047,
    kRating = 5050,
    kOkFrame = 5290,
    kPartnersButton = 5555,
    kOkButton = 5600,
    kFirstTeamBox = 6200,
    kFirstTeamPicture = 6300,
    kTitle = 10000,
};

// By Attribute.
constexpr std::array<int, kAttributeCount> kTotalLabels{5041, 5042, 5043, 5045, 5044, 5046};
constexpr Color kRaisedColor{0, 255, 0};
constexpr unsigned kOfferedTeams = 2;

constexpr CombinationRowLook kRowLook{.origin = {20, 42},
                                      .memberName = {203, 100},
                                      .bar = {-35, 90},
                                      .name = {200, 64},
                                      .firstHero = {200, 34},
                                      .heroSpacing = 200,
                                      .bonus = {200, -30}};

// Nothing for a unit that the table lacks.
std::optional<std::uint8_t> jobOf(const ObjectUnitInfo& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    return row ? std::optional(row->base.job) : std::nullopt;
}

}  // namespace

Ref<CLayerSouls> CLayerSouls::create() {
    return create(DlgType::Own, {});
}

Ref<CLayerSouls> CLayerSouls::create(DlgType type, const othuserinfo& player) {
    return makeInitialized<CLayerSouls>(type, player);
}

CLayerSouls* CLayerSouls::showOtherPlayer(Node& screen, const othuserinfo& player, int zOrder) {
    constexpr int kOtherPlayerTag = 12346;
    // A second call replaces the screen opened by the first instead of stacking another on it.
    screen.removeChildByTag(kOtherPlayerTag);
    return screen.addChild(create(DlgType::OtherPlayer, player), zOrder, kOtherPlayerTag);
}

bool CLayerSouls::init(DlgType type, const othuserinfo& player) {
    // The type and the player are set before anything else because the buttons and the branches
    // below depend on them.
    m_type = type;
    m_player = player;
    if (CStateMain* state = mainState()) state->setSoulScreen(this);

    buildScreen({.file = "knight/team/teaminfo.xml", .animLayer = "LayerSouls", .tagBase = kTagBase, .menuZ = 21});
    addTitleEffect(3);
    setTextKey(this, kTitle, "teamzhanhunbiandui");
    hideOptionalWidgets(this, {8000, 9001, 9002, 9003, 9004});
    if (Node* pageMarker = findWidget(this, 9000)) pageMarker->setVisible(true);
    auto* total = widget<Label>(this, kTeamTotal);
    total->setDimensions({100, 40});
    total->setHorizontalAlignment(TextAlignment::Right);
    total->setVerticalAlignment(VerticalAlignment::Center);
    widget<Label>(this, kNextMap)->setHorizontalAlignment(TextAlignment::Left);
    bindButtons();

    sendRequest(msg::CombatPower);
    if (isOwn()) {
        startOwnLineup();
    } else {
        showOtherPlayer();
    }
    return true;
}

void CLayerSouls::bindButtons() {
    m_slots.build([this](std::uint32_t slot) { OnBtnDiziClick(slot); });
    bindButton(
        this, kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    bindButton(this, kPartnersButton, [this] { onBtnLittlePartnerClick(); })->setVisible(isOwn());
    // Only a friend's lineup serves to choose a unit: a tap on a slot selects it, and OK tells the
    // parent.
    bindButton(this, kOkButton, [this] { OnBtnOKClick(); })->setVisible(m_type == DlgType::Friend);
    showWidget(this, kOkFrame, m_type == DlgType::Friend);
    for (unsigned team = 0; team < kOfferedTeams; ++team) {
        bindCheckBox(this, kFirstTeamBox + static_cast<int>(team), [this, team] { OnCheckDuiwu(team); });
    }
}

void CLayerSouls::startOwnLineup() {
    guides().declare(kGuideSouls, 0, {}, "yd_team1");
    guides().declare(kGuideSouls, 1, {30, 420, 420, 260}, "yd_team2");
    guides().declare(kGuideSouls, 2, {30, 140, 420, 200}, "yd_team3");
    guides().declare(kGuideSouls, 3, GetNodeRect(m_slots.button(1)), {}, {}, getStringByName("yd_team4"));
    guides().nextWithCover(kGuideSouls, 0, {.autoFinish = true});

    // The team is drawn once the second of these is answered.
    sendRequest(msg::Teams);
    sendWithCircle(Packet(msg::Partners));
}

void CLayerSouls::showOtherPlayer() {
    m_members = membersAmong(m_player.units);
    setText(this, kTitle, m_player.name);
    showTeamChoice(0);
    SetTeamInfo();
    // Written after SetTeamInfo, which puts its own sum in the same label. The other way round,
    // the value that came with the player would be lost.
    setNumberText(this, kTeamTotal, m_player.shownValue2);
    setNumberText(this, kRating, m_player.shownValue1);
    // Slot 1 is selected from the start, if it has a member, so that OK works without a tap.
    if (m_type == DlgType::Friend) OnBtnDiziClick(1);
}

void CLayerSouls::setMainDlg() {
    hideWidget(this, kBackButton);
    setTextKey(this, kTitle, "wodezhenrong");
}

// The full drawing: the slots, the figures and the next map. SetTeamInfo2 does the figures and
// combinations alone, for when only the partners have changed.
void CLayerSouls::SetTeamInfo() {
    m_slots.show(m_members);
    SetTeamInfo2();
    const Mapdiaoluounit* next = stageAfter(isOwn() ? g_pMyInfo->newestMapId : m_player.lastMapId);
    // With no next stage the label is emptied, so that an earlier name does not linger.
    setText(this, kNextMap, next ? next->name : std::string());
}

void CLayerSouls::SetTeamInfo2() {
    // This comes first because it also stores the own lineup's bonus in g_pMyInfo, which is handed
    // to teamTotals on the next line.
    const SlotPercentages percentages = CalLineUp();
    m_totals = isOwn() ? teamTotals(m_members, percentages, *g_pMyInfo) : plainTotals(m_members);
    const Attributes gains = combinationGains(m_members, percentages);
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        // A total turns green if combinations or partners add to it. With no gain from
        // combinations and a partner bonus of 12 it is green in the own lineup, while for another
        // player the combinations alone decide.
        const bool raised = gains[i] != 0 || (isOwn() && g_pMyInfo->partnerBonus[i] != 0);
        setText(this, kTotalLabels[i], std::to_string(m_totals[i]), raised ? kRaisedColor : kWhite);
    }
    setNumberText(this, kTeamTotal, attributeSum(m_totals));
}

SlotPercentages CLayerSouls::CalLineUp() {
    const Combinations combinations(m_members, m_partners, *g_pMyInfo);
    showCombinations(widget<TableView>(this, kCombinationList), m_members, combinations, kRowLook);
    const SlotPercentages percentages = combinations.percentages(m_members);
    // Another player's percentages must not replace the bonus of the player's own lineup.
    if (isOwn()) g_pMyInfo->lineupBonus = percentages;
    return percentages;
}

void CLayerSouls::showTeamChoice(unsigned team) {
    for (unsigned each = 0; each < kOfferedTeams; ++each) {
        const int index = static_cast<int>(each);
        widget<CCheckBox>(this, kFirstTeamBox + index)->SetCheck(each == team);
        // The picture's name is the team's number, followed by 2 if it is chosen. With team 0
        // chosen, the first box shows knight_team_no12.png and the second knight_team_no2.png.
        setPicture(this, kFirstTeamPicture + index,
                   formatText("knight/team/knight_team_no%d%s.png", each + 1, each == team ? "2" : ""));
    }
}

// Points the guide at the slot whose member has the newcomer's job, or at slot 1 if there is none.
// The members are taken from g_pMyInfo here, so it does not depend on the replies having come.
void CLayerSouls::SetTutorial(std::uint32_t uid) {
    constexpr int kStep = 6;
    if (!isOwn()) return;
    m_members = membersAmong(g_pMyInfo->units);
    const ObjectUnitInfo* newcomer = g_pMyInfo->GetObjectUnitInfoByid(uid);
    const std::optional<std::uint8_t> job = newcomer ? jobOf(*newcomer) : std::nullopt;
    // The test of job matters: two units that the table lacks both give nothing, and would
    // otherwise count as having the same job.
    const ObjectUnitInfo* sameJob =
        findRow(m_members, [&](const ObjectUnitInfo& member) { return job && jobOf(member) == job; });
    guides().declare(kGuideSummon, kStep, GetNodeRect(m_slots.button(sameJob ? sameJob->teamSlot : 1)), {}, {},
                     getStringByName("yd_unit_req8"));
    guides().next(kGuideSummon, kStep);
}

void CLayerSouls::setNewPartner(unsigned slot, std::uint32_t uid) {
    // The partner screen calls this for each change and each undo, so that the combinations here
    // count the same partners. A slot out of range is ignored.
    if (slot < kPartnerSlots) m_partners[slot] = uid;
}

void CLayerSouls::OnBtnDiziClick(std::uint32_t slot) {
    guides().finish(kGuideSummon);
    guides().finish(kGuideSouls);
    // Kept for refreshlayer, which puts the picked unit into this slot.
    m_tappedSlot = slot;
    const ObjectUnitInfo* member = memberInSlot(m_members, slot);
    if (!member) {
        if (isOwn()) openMemberPicker(*this, PickerUse::EmptyTeamSlot);
        return;
    }

    // Set before the branches, as the details show this unit.
    m_selected = *member;
    if (m_type == DlgType::Friend) {
        m_slots.highlight(slot);
    } else {
        OnBtnDetailClick();
    }
}

void CLayerSouls::OnBtnDetailClick() {
    guides().finish(kGuideEquip);
    CStateMain* state = mainState();
    if (!state) return;
    if (isOwn()) {
        state->createDetail(DetailMode::Own);
        state->changPos();
        // A lineup that was opened and closed since has taken this one's place.
        state->setSoulScreen(this);
    } else {
        state->createDetail(DetailMode::OtherPlayer, &m_player);
    }
    state->setDetail(m_selected);
    state->show();
}

// Takes the first pick of the open picker and asks the server to put it in the tapped slot. The
// lineup itself changes only when the reply reaches onMemberChanged. With no pick, or one that is
// not among the player's units, the picker just closes.
void CLayerSouls::refreshlayer() {
    CLayerSoulList* picker = memberPickerOf(*this);
    if (!picker) return;
    const std::vector<std::uint32_t>& picks = picker->picks();
    if (const ObjectUnitInfo* unit = picks.empty() ? nullptr : g_pMyInfo->GetObjectUnitInfoByid(picks.front())) {
        const UnitInfo* row = GetUnitInfoByid(unit->base.unitId);
        // Returning here leaves the picker open for another choice.
        if (row && row->base.cardType != CardType::Hero) return showTip("bunengshzh");
        sendWithCircle(changeMemberRequest(unit->uid, m_tappedSlot));
    }
    picker->removeFromParent();
    refreshAnimLayer();
}

void CLayerSouls::OnCheckDuiwu(unsigned team) {
    // The own choice is marked before the server answers, and onTeamSwitched sets the mark again
    // from g_pMyInfo. For another player the mark goes straight back to the first box.
    showTeamChoice(isOwn() ? team : 0);
    if (isOwn()) sendWithCircle(switchTeamRequest(team));
}

void CLayerSouls::OnBtnBackClick() {
    // Keeps this screen alive to the end of the method, even if the parent's refresh drops it.
    const NodeHold hold(this);
    auto* parent = dynamic_cast<ILayer*>(getParent());
    if (parent && m_type != DlgType::OtherPlayer) parent->refreshAnimLayer();
    if (parent && m_type == DlgType::Friend) {
        // The parent gets the same call as on OK, so the uid is cleared first to show that no unit
        // was chosen.
        m_selected.uid = 0;
        parent->refreshlayer();
    }
    removeFromParent();
}

void CLayerSouls::OnBtnOKClick() {
    if (auto* parent = dynamic_cast<ILayer*>(getParent())) parent->refreshlayer();
}

void CLayerSouls::onBtnLittlePartnerClick() {
    // Below the level that opens the first partner slot there is only a tip.
    if (g_pMyInfo->level < partnerSlotLevel(0)) return showTip("little_partner_tip3");
    // The tag lets onPartners see that the partner screen is open. The totals passed on are those
    // of the last SetTeamInfo2.
    openModal(this, CLayerLittlePartner::create(), {.z = 999, .priority = kDefaultPriority, .tag = kPartnerScreenTag})
        ->setMenuInfo(m_totals);
}

void CLayerSouls::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // A reply concerns the player's own data, so a screen showing someone else must not take it.
    if (!isOwn()) return;
    const MessageId id{main, sub};
    if (id == msg::CombatPower) {
        setNumberText(this, kRating, packet.readU32());
    } else if (id == msg::Teams) {
        // The main state has stored the table; the members come in the order of its records.
        m_members = fieldCurrentTeam(*g_pMyInfo, readTeamsReply(packet).currentMembers);
        showTeamChoice(g_pMyInfo->currentTeam);
    } else if (id == msg::Partners) {
        onPartners(packet);
    } else if (id == msg::ChangeLineup) {
        onMemberChanged(packet);
    } else if (id == msg::SwitchTeam) {
        onTeamSwitched(packet);
    } else if (id == msg::UnitList || id == msg::EquipWeapon) {
        // Once a frame, however many chunks of the roster it brings.
        scheduleOnce("refreshTeam", 0, [this] {
            showCurrentTeam();
            sendRequest(msg::CombatPower);
        });
    }
}

void CLayerSouls::showCurrentTeam() {
    // Reads the team from g_pMyInfo, so a reply has to be applied there before this is called.
    m_members = fieldCurrentTeam(*g_pMyInfo);
    SetTeamInfo();
}

void CLayerSouls::onPartners(Packet& packet) {
    circlescene::hidecircle();
    readPartners(packet, m_partners);
    // Must precede the drawing below, which uses the bonus for the totals and their colours.
    g_pMyInfo->partnerBonus = partnerBonusOf(m_partners, *g_pMyInfo);
    // With the partner screen open only the figures and combinations are renewed, and the member
    // slots are left as they are.
    if (getChildByTag(kPartnerScreenTag)) {
        SetTeamInfo2();
    } else {
        SetTeamInfo();
    }
}

void CLayerSouls::onMemberChanged(Packet& packet) {
    guides().finish(kGuideSummon);
    // A refused change leaves the lineup as drawn, but the rating is still requested and the main
    // frame still returns to the map.
    if (applyMemberChange(packet, *g_pMyInfo)) showCurrentTeam();
    sendRequest(msg::CombatPower);
    if (CLayerMain* frame = mainFrame()) frame->ReturnToMap();
}

void CLayerSouls::onTeamSwitched(Packet& packet) {
    circlescene::hidecircle();
    if (applyTeamSwitch(packet, *g_pMyInfo)) {
        showCurrentTeam();
        sendRequest(msg::CombatPower);
    }
    // Runs on a refusal too, since OnCheckDuiwu has already marked the tapped team: the mark goes
    // to the team that g_pMyInfo holds as current.
    showTeamChoice(g_pMyInfo->currentTeam);
}

}  // namespace kavo
