/*
 * Runs the partner screen, which shows the partner slots above either the attribute figures or the
 * combinations. The request sent by init brings the partners, and their arrival causes the first
 * full drawing. A new partner is put in place at once, here, in the lineup screen and in
 * g_vecMyPartner, and is then sent to the server; m_unconfirmed keeps what is needed to undo it if
 * the reply is a refusal. The members come from the parent lineup screen and the totals from
 * setMenuInfo.
 */
#include "roster/team/CLayerLittlePartner.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "main/CPartnerInfo.h"
#include "main/CStateMain.h"
#include "render/Label.h"
#include "roster/team/CLayerSouls.h"
#include "roster/team/CombinationList.h"
#include "roster/team/MemberPicker.h"
#include "roster/team/PartnerSlots.h"
#include "roster/team/TeamMessages.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

enum Tag {
    kBackButton = 1,
    kRulesButton = 2,
    kCombinationList = 10,
    kFiguresPicture = 2000,
    kCombinationsPicture = 2001,
    kFiguresBox = 2002,
    kCombinationsBox = 2003,
    kFiguresFrame = 2004,
    kCombinationsFrame = 2005,
    kTip = 5000,
};

// A column's first label holds the sum, and the attributes follow.
struct Column {
    // Attribute i has the tag firstTag + 1 + i: attribute 2 of kPartnerColumn is in row 3, at
    // 2203.
    int firstTag;
    float width;
    Color color;
    std::string_view format;
};

constexpr int kFigureRows = kAttributeCount + 1;
constexpr Column kBaseColumn{2100, 72, kWhite, "%d"};
constexpr Column kPartnerColumn{2200, 79, {38, 204, 21}, "+%d"};
constexpr Column kLineupColumn{2300, 79, {38, 204, 21}, "+%d"};
constexpr Column kColumns[] = {kBaseColumn, kPartnerColumn, kLineupColumn};

constexpr CombinationRowLook kRowLook{.origin = {12, 16},
                                      .memberName = {206, 110},
                                      .bar = {-35, 100},
                                      .name = {203, 64},
                                      .firstHero = {323, 64},
                                      .heroSpacing = 150,
                                      .bonus = {323, 0}};

void showColumn(Node& screen, const Column& column, const Attributes& values) {
    for (int row = 0; row < kFigureRows; ++row) {
        // The base column is a difference, and may fall below zero.
        const auto value = static_cast<std::int32_t>(row == 0 ? attributeSum(values) : values[row - 1]);
        setText(screen, column.firstTag + row, formatText(column.format, value), column.color);
    }
}

void buildColumn(Node& screen, const Column& column) {
    for (int row = 0; row < kFigureRows; ++row) {
        auto* label = widget<Label>(screen, column.firstTag + row);
        label->setDimensions({column.width, 0});
        label->setHorizontalAlignment(TextAlignment::Right);
    }
    // The empty attributes are all zero, so the column reads 0 or +0 until the partners arrive.
    showColumn(screen, column, {});
}

}  // namespace

Ref<CLayerLittlePartner> CLayerLittlePartner::create() {
    return makeInitialized<CLayerLittlePartner>();
}

bool CLayerLittlePartner::init() {
    buildScreen({.file = "knight/team/littlePartner/littlePartner.xml", .animLayer = "LittlePartner", .menuZ = 3});
    setTextKey(this, kTip, "little_partner_tip1");
    bindButton(
        this, kBackButton, [this] { onBtnBackClick(); }, sound::kCancel);
    bindButton(this, kRulesButton, [this] { onBtnRuleClick(); });
    bindCheckBox(this, kFiguresBox, [this] { onCheck(Page::Figures); });
    bindCheckBox(this, kCombinationsBox, [this] { onCheck(Page::Combinations); });
    bindPartnerSlots(*this, [this](unsigned slot) { onBtnPartnerClick(slot); });
    for (const Column& column : kColumns) buildColumn(*this, column);
    setMenuType(m_page);
    sendWithCircle(Packet(msg::Partners));
    return true;
}

// Null when the parent is not a lineup screen, so callers check it before use.
CLayerSouls* CLayerLittlePartner::lineup() const {
    return dynamic_cast<CLayerSouls*>(getParent());
}

void CLayerLittlePartner::setMenuInfo(const Attributes& totals) {
    // Nothing is drawn here. The figures use the new totals at the next refreshMenuInfo.
    m_totals = totals;
}

void CLayerLittlePartner::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::Partners) {
        circlescene::hidecircle();
        readPartners(packet, m_partners);
        refreshLayerInfo();
    } else if (id == msg::SetPartner) {
        onPartnerSet(packet);
    }
}

void CLayerLittlePartner::onPartnerSet(Packet& packet) {
    circlescene::hidecircle();
    // Taken out whatever the answer is, so that one change cannot be undone twice.
    const std::optional<Change> change = std::exchange(m_unconfirmed, std::nullopt);
    // Zero accepts the change, which is already on show. Anything else leads to the undo below: if
    // slot 2 went from unit 70 to unit 85, 70 is put back and 85 leaves g_vecMyPartner.
    if (packet.readU8() == 0) return showTip("little_partner_tip2");
    if (!change) return;
    assignPartner(change->slot, change->previous);
    refreshLayerInfo();
}

// Keeps the lineup screen's partners, m_partners and g_vecMyPartner in step, for a new partner and
// for an undo alike. A uid of 0 empties the slot.
void CLayerLittlePartner::assignPartner(unsigned slot, std::uint32_t uid) {
    if (CLayerSouls* parent = lineup()) parent->setNewPartner(slot, uid);
    // The exchange stores the new uid and searches for the old one. An empty slot gives 0, which
    // is not added to the list below, so nothing is erased for it.
    const auto replaced = std::ranges::find(g_vecMyPartner, std::exchange(m_partners[slot], uid));
    if (replaced != g_vecMyPartner.end()) g_vecMyPartner.erase(replaced);
    if (uid != 0) g_vecMyPartner.push_back(uid);
}

void CLayerLittlePartner::setSelPartner(std::uint32_t uid) {
    // The old uid has to be noted before assignPartner overwrites it.
    m_unconfirmed = {m_selectedSlot, m_partners[m_selectedSlot]};
    assignPartner(m_selectedSlot, uid);
}

void CLayerLittlePartner::setCurSelPartnerInfo() {
    // Sends what the slot now holds, so setSelPartner has to come first.
    sendWithCircle(setPartnerRequest(m_selectedSlot, m_partners[m_selectedSlot]));
    refreshPartnerInfo();
}

void CLayerLittlePartner::refreshLayerInfo() {
    refreshPartnerInfo();
    refreshMenuInfo();
}

void CLayerLittlePartner::refreshPartnerInfo() {
    showPartnerSlots(*this, m_partners);
}

void CLayerLittlePartner::refreshMenuInfo() {
    // Without a lineup screen the figures are worked out for an empty team.
    const Members members = lineup() ? lineup()->members() : Members();
    setMenuType(m_page);
    // The list is refreshed even while the figures page hides it, because the percentages it
    // yields are needed for the lineup column.
    getInfoFromTabel(members, refreshTabelView(members));
}

void CLayerLittlePartner::setMenuType(Page page) {
    const bool figures = page == Page::Figures;
    // Both boxes are set each time, so exactly one stays checked even if the tapped one was
    // checked already.
    widget<CCheckBox>(this, kFiguresBox)->SetCheck(figures);
    widget<CCheckBox>(this, kCombinationsBox)->SetCheck(!figures);
    setPicture(this, kFiguresPicture, formatText("knight/team/littlePartner/%s.png", figures ? "di2" : "su1"));
    setPicture(this, kCombinationsPicture, formatText("knight/team/littlePartner/%s.png", figures ? "ban1" : "ban2"));
    showWidget(this, kFiguresFrame, figures);
    for (const Column& column : kColumns) {
        for (int row = 0; row < kFigureRows; ++row) showWidget(this, column.firstTag + row, figures);
    }
    showWidget(this, kCombinationsFrame, !figures);
    showWidget(this, kCombinationList, !figures);
}

SlotPercentages CLayerLittlePartner::refreshTabelView(const Members& members) {
    const Combinations combinations(members, m_partners, *g_pMyInfo);
    showCombinations(widget<TableView>(this, kCombinationList), members, combinations, kRowLook);
    return combinations.percentages(members);
}

void CLayerLittlePartner::getInfoFromTabel(const Members& members, const SlotPercentages& percentages) {
    // Kept in the shared player info, where the lineup screen reads it too, and set before the
    // lines below that work from it.
    g_pMyInfo->partnerBonus = partnerBonusOf(m_partners, *g_pMyInfo);
    const Attributes raised = raisedTotals(members, percentages, *g_pMyInfo);
    Attributes rest = m_totals;
    // The base column is what remains of the totals: 1000 in all, with 50 from partners and 120
    // from the lineup, leaves 830.
    for (std::size_t i = 0; i < kAttributeCount; ++i) rest[i] -= g_pMyInfo->partnerBonus[i] + raised[i];
    showColumn(*this, kBaseColumn, rest);
    showColumn(*this, kPartnerColumn, g_pMyInfo->partnerBonus);
    showColumn(*this, kLineupColumn, raised);
}

void CLayerLittlePartner::onBtnPartnerClick(unsigned slot) {
    // Noted before either branch, since the picker's choice comes back through setSelPartner,
    // which fills this slot.
    m_selectedSlot = slot;
    const ObjectUnitInfo* partner = g_pMyInfo->GetObjectUnitInfoByid(m_partners[slot]);
    // An empty slot goes to the picker, as does one whose unit is not among the player's own. A
    // filled slot opens the unit's details.
    if (!partner) return selectPartner();

    CStateMain* state = mainState();
    if (!state || !state->createDetail(DetailMode::Partner)) return;
    state->setDetail(*partner);
    state->show();
    state->changPos();
}

void CLayerLittlePartner::selectPartner() {
    // The icons are drawn again by refreshPartnerInfo, which is called when the picker is left.
    hidePartnerIcons(*this);
    openMemberPicker(*this, PickerUse::EmptyPartnerSlot);
}

void CLayerLittlePartner::onCheck(Page page) {
    m_page = page;
    refreshMenuInfo();
}

void CLayerLittlePartner::onBtnRuleClick() {
    openRules(RuleType::LittlePartner);
}

void CLayerLittlePartner::onBtnBackClick() {
    // The lineup screen's totals may have changed with the partners. This has to precede the
    // removal, after which there is no parent to find.
    if (CLayerSouls* parent = lineup()) parent->SetTeamInfo2();
    removeFromParent();
}

}  // namespace kavo
