/*
 * Builds a detail page in one of several modes and fills it from the unit or monster it is given.
 * init folds the mode, loads the layout and creates the helpers that the mode needs; a sheet or
 * equipment section left null marks what the page lacks, and later methods test for it.
 * SetUnitInfo stores the record in m_unit, from which Zhenrong draws the scrolling canvas and
 * ReflashWeapon works out the final attributes. Weapon messages run those two again. The button
 * handlers that call the main state's delDetail hold the page until they return.
 */
#include "roster/detail/CLayerDetail.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/data/AttributeSources.h"
#include "core/data/tables/BattleTables.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/WeaponMessages.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/system/Handbook.h"
#include "roster/detail/EquipmentSection.h"
#include "roster/detail/HeroStatistics.h"
#include "roster/detail/LineupPanel.h"
#include "roster/detail/MonsterSheet.h"
#include "roster/detail/PageSheet.h"
#include "roster/detail/UnitFigure.h"
#include "roster/list/HeroCard.h"
#include "roster/team/CLayerSouls.h"
#include "roster/team/MemberPicker.h"
#include "social/ChatLink.h"
#include "ui/Modal.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/OptionalWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Tag {
    kList = 7001,
    kBackButton = 7030,
    kCombinationsButton = 7031,
    kChangeButton = 7047,
    kChatButton = 7400,
    kShareButton = 7401,
    kHeading = 7789,
};

constexpr int kMenuZ = 14;
constexpr Rect kFigureArea{50, 550, 200, 300};
constexpr float kEvolutionEffectDelay = 1.8f;
// The war-soul list marks its copy of a record that is in use elsewhere with this slot.
constexpr std::uint32_t kInUseMark = 10;

// The modes that only differ while the page is built are folded into the others.
DetailMode basicMode(DetailMode mode) {
    switch (mode) {
        case DetailMode::OtherPlayer:
        case DetailMode::Summoned:
        case DetailMode::Handbook: return mode;
        case DetailMode::Evolved: return DetailMode::Handbook;
        // Partner becomes Own here too. init records it in m_forPartner, which OnBtnChangeClick
        // needs later to find the right screen.
        default: return DetailMode::Own;
    }
}

// Only for a unit whose inTeam() is true: slots 1 to 4 map to entries 0 to 3, while slot 0 or
// kAsleep would index outside the team's entries.
Attributes ownLineupPercentages(const ObjectUnitInfo& unit) {
    Attributes percentages = g_pMyInfo->lineupBonus[unit.teamSlot - 1];
    addTo(percentages, luckyPercentages(unit));
    return percentages;
}

}  // namespace

Ref<CLayerDetail> CLayerDetail::create(DlgType, const othuserinfo* other) {
    return makeInitialized<CLayerDetail>(DetailMode::Own, other);
}

CLayerDetail::CLayerDetail() = default;
CLayerDetail::~CLayerDetail() = default;

bool CLayerDetail::init(DetailMode mode, const othuserinfo* other) {
    m_mode = basicMode(mode);
    m_forPartner = mode == DetailMode::Partner;
    // Created before the monster branch, because both kinds of page show their figure through it.
    m_figure = std::make_unique<UnitFigure>(*this);
    const bool handbook = m_mode == DetailMode::Handbook;
    // A monster page returns from here without m_sheet, so SetUnitInfo and SetUnitInfoBase leave
    // it as it is. Only SetGuaiwuInfo fills it.
    if (handbook && g_bIsPicMonster) return InitMonster();

    loadLayout(handbook ? "knight/team/souldetail_pic.xml" : "knight/team/souldetail.xml");
    bindButton(
        this, kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    m_sheet = std::make_unique<PageSheet>(*this, handbook);
    bindButtons();
    addEvolutionEffects();
    // The argument is tested, not m_mode, which already says Handbook for an evolved hero.
    if (mode == DetailMode::Evolved) {
        setFramedPicture(widget(this, kHeading), "knight/xiangxi/interface_chat_character_bg13.png", {121, 39});
        widget(this, kHeading)->setPosition({245, 777});
    }
    if (m_mode == DetailMode::Own) {
        m_equipment = std::make_unique<EquipmentSection>(std::nullopt, [this] { onzhuangbeitubiaoClicked(); });
        guideToChangeButton();
    } else if (m_mode == DetailMode::OtherPlayer) {
        // Without an owner the section gets an empty othuserinfo. A tap on its slots does nothing,
        // as another player's equipment cannot be changed from here.
        m_equipment = std::make_unique<EquipmentSection>(other ? *other : othuserinfo{}, [] {});
    }
    return true;
}

void CLayerDetail::addEvolutionEffects() {
    constexpr Point kAt{220, 470};
    constexpr int kZ = 999;
    m_evolutionEffects = {addReplayEffect("lingquchenggong_eft", {.at = kAt, .z = kZ, .additive = true}),
                          addReplayEffect("jinhuachenggong1_eft", {.at = kAt, .z = kZ}),
                          addReplayEffect("kunnan1_eft", {.at = kAt, .z = kZ, .additive = true}),
                          addReplayEffect("jinhuachenggongzi1_eft", {.at = kAt, .z = kZ})};
}

bool CLayerDetail::InitMonster() {
    loadLayout("knight/xiangxi/souldetail_monster.xml");
    bindButton(
        this, kBackButton, [this] { OnBtnBackMonsterClick(); }, sound::kCancel);
    m_monsterSheet = std::make_unique<MonsterSheet>(*this);
    return true;
}

void CLayerDetail::loadLayout(std::string_view file) {
    buildScreen({.file = file,
                 .animLayer = m_mode == DetailMode::Summoned ? "LayerDetailSummon" : "LayerDetail",
                 .tagBase = PageSheet::kTagBase,
                 .menuZ = kMenuZ});
}

void CLayerDetail::bindButtons() {
    const bool own = m_mode == DetailMode::Own;
    bindButton(this, kCombinationsButton, [this] { OnBtnZhenrongClick(); })->setVisible(m_mode != DetailMode::Summoned);
    bindButton(this, kChatButton, [this] { OnBtnShowClick(); })->setVisible(own);
    bindButton(this, kChangeButton, [this] { OnBtnChangeClick(); })->setVisible(own);
    // Sharing is not offered from here: the button only sounds, and stays hidden with its blinking picture.
    if (auto* share = dynamic_cast<MenuItem*>(findWidget(this, kShareButton))) {
        onTap(share, [] {});
        addSprite(share, "etc/interfacefbfx.png", {.at = {48, -20}})
            ->runAction(act::repeatForever(act::sequence({act::fadeOut(1.5f), act::fadeIn(1.5f)})));
        share->setVisible(false);
    }
}

// The change button is moved before its rectangle is measured, so that the guide points at its
// final place. changePosition does nothing without m_sheet, so init must create the sheet before
// it calls this.
void CLayerDetail::guideToChangeButton() {
    constexpr int kStep = 7;
    if (!guides().isRunning()) return;
    changePosition();
    guides().finish(kGuideSummon);
    guides().declare(kGuideSummon, kStep, GetNodeRect(widget(this, kChangeButton)), {}, {},
                     getStringByName("yd_unit_req9"));
    guides().next(kGuideSummon, kStep);
}

void CLayerDetail::SetUnitInfo(const ObjectUnitInfo& unit) {
    if (m_mode == DetailMode::Summoned && mainFrame()) mainFrame()->SetTutorial(unit.uid);
    if (!m_sheet || !GetUnitInfoByid(unit.base.unitId)) return;
    m_unit = unit;
    if (m_unit.teamSlot == kInUseMark) m_unit.teamSlot = 0;

    // m_unit has to be stored whole before this: the call replaces only its base, while Zhenrong
    // and ReflashWeapon also read the uid, the skills and the slot.
    SetUnitInfoBase(unit.base);
    m_sheet->showExperience(UnitTransformExp(unit.exp, unit.base.quality));
    Zhenrong();
    ReflashWeapon();
}

// An unknown unit id returns before anything is touched, so the page keeps what it showed. The row
// is passed on to the figure and the sheet, which spares them a second lookup.
void CLayerDetail::SetUnitInfoBase(const UnitInfoBase& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.unitId);
    if (!m_sheet || !row) return;
    m_unit.base = unit;

    showWidget(this, kList);
    showFigure(*row);
    m_sheet->SetUnitInfoBase(unit, *row);
    // A handbook page can be filled by this method alone, so the canvas is drawn here. In the
    // other modes that is left to SetUnitInfo.
    if (m_mode == DetailMode::Handbook) Zhenrong();
    if (unit.job < kJobCount) hideWidget(this, kCombinationsButton);
}

void CLayerDetail::showFigure(const UnitInfo& row) {
    // A summoned hero starts lower and further right, at (220, 320), and slides to (105, 490). In
    // the other modes it stands still at (105, 520).
    const bool slidesIn = m_mode == DetailMode::Summoned;
    m_figure->show(getUnitPictureResource(row), slidesIn ? Point(220, 320) : Point(105, 520), 1.5f);
    if (slidesIn) m_figure->slideTo({105, 490}, 0.25f);
}

void CLayerDetail::SetGuaiwuInfo(const Guaiwutujian& monster) {
    if (!m_monsterSheet) return;
    m_figure->show(MonsterSheet::resourceOf(monster.id), {115, 545});
    m_monsterSheet->show(monster);
    showCanvas(widget<TableView>(this, kList), MonsterSheet::makeCanvas(monster));
}

void CLayerDetail::Zhenrong() {
    const UnitInfo* row = GetUnitInfoByid(m_unit.base.unitId);
    if (!row) return;
    DetailCanvas canvas = makeDetailCanvas(CanvasKind::Page, m_unit, *row);
    // The equipment has to be on the canvas before showCanvas, which takes the height of the list
    // from it. Pages without a section, such as the handbook's, skip this.
    if (m_equipment) m_equipment->addTo(canvas, m_unit.uid);
    showCanvas(widget<TableView>(this, kList), canvas);
}

// An equipment (zhuangbei) slot.
void CLayerDetail::onzhuangbeitubiaoClicked() {
    addChild(CDlgWeaponReplaceSel::create(m_unit.uid, CDlgWeaponReplaceSel::kForHero), 50);
}

// On the player's own page the flat bonus counts for any war soul, the lineup percentages only for
// one in the team: slot 2 adds lineupBonus[1] and the lucky percentages, slot 0 adds neither. The
// inTeam() test also guards the index in ownLineupPercentages. For another player's team member
// both stay empty and only the sets are added.
void CLayerDetail::ReflashWeapon() {
    if (m_mode == DetailMode::Handbook) return;
    // The values of another player's team members are final but for their sets.
    const bool own = m_mode == DetailMode::Own;
    const Attributes lineup = own && m_unit.inTeam() ? ownLineupPercentages(m_unit) : Attributes{};
    const Attributes flat = own || !m_unit.inTeam() ? flatBonus(*g_pMyInfo, m_unit.uid) : Attributes{};
    const SetBonus sets = m_equipment ? getTierPropertyByTierList(m_equipment->wornSets(m_unit.uid)) : SetBonus{};
    m_sheet->showFinalAttributes(finalAttributes(m_unit.base.values(), lineup, flat, sets));
}

void CLayerDetail::Show() {
    setVisible(true);
    showWidget(this, kList);
}

void CLayerDetail::changePosition() {
    if (!m_sheet) return;
    widget(this, kChangeButton)->setPosition({110, 35});
    widget(this, kBackButton)->setPosition({350, 35});
}

void CLayerDetail::hideChange() {
    hideOptionalWidgets(this, {kChangeButton});
}

void CLayerDetail::playEvoEffect(unsigned kind) {
    // The effects are null on a monster page, which never adds them, so nothing is played there.
    // Other kinds than 1 and 2 are ignored.
    if ((kind != 1 && kind != 2) || !m_evolutionEffects.front()) return;
    runAction(act::after(kEvolutionEffectDelay, [this, kind] {
        // Kind 1 plays entries 0 and 1, kind 2 entries 2 and 3, both of a pair at the same moment.
        const std::size_t first = kind == 1 ? 0 : 2;
        for (std::size_t effect = first; effect < first + 2; ++effect) m_evolutionEffects[effect]->showOnce();
    }));
}

void CLayerDetail::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (m_mode == DetailMode::OtherPlayer || m_unit.base.unitId == 0) return;
    const MessageId id{main, sub};
    // The reply is read only when the id is EquipWeapon, so other messages leave the packet
    // unread. An equip reply with a result other than 0 brings no redraw.
    if (id == msg::WeaponList || (id == msg::EquipWeapon && readEquipReply(packet).result == 0)) {
        // Once a frame, however many chunks of the list it brings.
        scheduleOnce("refreshWeapons", 0, [this] {
            Zhenrong();
            ReflashWeapon();
        });
    }
}

void CLayerDetail::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    m_figure->onMovementEvent(anim, type);
}

bool CLayerDetail::ccTouchBegan(const Touch& touch) {
    if (kFigureArea.contains(touch.location)) m_figure->poke();
    // The base class still gets the touch after a poke, and its answer decides whether the touch
    // is claimed.
    return LayerDlg::ccTouchBegan(touch);
}

// The panel gets OnBtnBackClick as its callback, so closing it and leaving the page share one
// path, and m_lineupPanel tells the two apart.
void CLayerDetail::OnBtnZhenrongClick() {
    m_lineupPanel = openModal(this, LineupPanel::create(m_unit.base.unitId, [this] { OnBtnBackClick(); }), {.z = 15});
}

void CLayerDetail::OnBtnBackClick() {
    const NodeHold hold(this);
    guides().finish(kGuideSummon);
    if (CStateMain* state = mainState()) state->delDetail();
    // With the panel open, only the panel goes and hidePage is not reached. The exchange empties
    // the member before the removal, so the next call finds no panel and hides the page.
    if (m_lineupPanel) return std::exchange(m_lineupPanel, nullptr)->removeFromParent();
    hidePage();
}

// A monster's page has no lineup panel and plays no part in the summoning guide.
void CLayerDetail::OnBtnBackMonsterClick() {
    const NodeHold hold(this);
    if (CStateMain* state = mainState()) state->delDetail();
    hidePage();
}

void CLayerDetail::hidePage() {
    setVisible(false);
    // The list is hidden separately from the page, so making the page visible is not enough: Show
    // and SetUnitInfoBase both show the list again.
    hideWidget(this, kList);
    m_figure->hide();
    if (m_owner) m_owner->refreshlayer();
}

void CLayerDetail::OnBtnChangeClick() {
    const NodeHold hold(this);
    guides().finish(kGuideSummon);
    CStateMain* state = mainState();
    if (!state) return;

    // The picker opens over the soul screen, or over the partner screen inside it, and not over
    // this page, which is hidden and given up right afterwards. Without such a screen the page
    // still closes.
    ILayer* owner = state->soulScreen();
    if (m_forPartner) owner = findWidget<ILayer>(owner, CLayerSouls::kPartnerScreenTag);
    if (owner) openMemberPicker(*owner, PickerUse::Replacing);
    setVisible(false);
    state->delDetail();
}

void CLayerDetail::OnBtnShowClick() const {
    // A uid of 0 means that no owned war soul has been set, so there is nothing to link to.
    if (m_unit.uid != 0) sendChatLink("zhanhun", m_unit.base.unitId, m_unit.uid);
}

}  // namespace kavo
