/*
 * Shows one quest as three pages and asks for its battle to start. The page, the layer type and
 * the quest id are the whole state; setQuestId and turnPage change it and then redraw through
 * refreshPageData, which reads all three. Texts and reward lines come from the quest text
 * functions, and the accepted and done marks from the quest manager. A new view is in Browse mode
 * on the outline page.
 */
#include "world/quest/CLayerQuestCheck.h"

#include <algorithm>

#include "core/data/tables/MapTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "world/BattleEntry.h"
#include "world/quest/CQuestMgr.h"
#include "world/quest/QuestTexts.h"

namespace kavo {
namespace {

enum Look { kTagBase = 6000, kPageTab = 6009, kPageHeader = 6015 };
enum Figure { kPlayerExpIcon = 6016, kHeroExpIcon = 6017, kPlayerExp = 6026, kHeroExp = 6027 };
// Each is the first of the reward slots'.
enum Slot { kSlotIcon = 6018, kSlotName = 6028, kSlotValue = 6036 };

constexpr Figure kFigureParts[] = {kPlayerExpIcon, kHeroExpIcon, kPlayerExp, kHeroExp};
constexpr Slot kSlotParts[] = {kSlotIcon, kSlotName, kSlotValue};
// Indexed by m_page, so the order must stay that of Page: outline, detail, reward.
constexpr std::string_view kPageHeaders[] = {"quest/knight_mission_outline.png", "quest/knight_mission_detail.png",
                                             "quest/knight_mission_reward.png"};

// Returns the label so that a caller can chain a further setting, as the content label does with
// its alignment.
CCStrokeLabel* styleText(CCStrokeLabel* label, Size box, Color color, Color shadow) {
    label->setDimensions(box);
    label->setcolor(color);
    label->setShadowcolor(shadow);
    label->setStrokeSize(2);
    return label;
}

void styleReward(Label* label, Size box, Color color) {
    label->setDimensions(box);
    label->setHorizontalAlignment(TextAlignment::Left);
    label->setColor(color);
}

}  // namespace

bool CLayerQuestCheck::init() {
    setShieldRect(kDesignRect);
    setZOrder(200);
    buildScreen({.file = "quest/layerquestcheck.xml", .tagBase = kTagBase, .menuZ = 20});
    styleLabels();
    // These depend on the page, the layer type or the quest's state, and appear once a setter or a
    // page turn calls for them.
    for (const Tag tag : {kDoneMark, kStartButton, kCancelButton, kPageUpButton, kMapButton}) hideWidget(this, tag);
    bindButtons();
    clearQuestReward();
    return true;
}

void CLayerQuestCheck::styleLabels() {
    styleText(widget<CCStrokeLabel>(this, kContent), {338, 190}, kWhite, kBlack)
        ->setHorizontalAlignment(TextAlignment::Left);
    styleText(widget<CCStrokeLabel>(this, kTitle), {263, 21}, {254, 251, 196}, {113, 76, 37});
    for (const Figure tag : {kPlayerExp, kHeroExp}) styleReward(widget<Label>(this, tag), {69, 14}, kGold);
    for (int slot = 0; slot < kQuestRewardSlots; ++slot) {
        styleReward(widget<Label>(this, kSlotName + slot), {120, 19}, {178, 143, 90});
        styleReward(widget<Label>(this, kSlotValue + slot), {120, 19}, kWhite);
    }
}

void CLayerQuestCheck::bindButtons() {
    for (const Tag tag : {kOkButton, kCancelButton})
        bindButton(
            this, tag, [this] { removeFromParent(); }, sound::kNone);
    bindButton(
        this, kStartButton, [this] { onOk1Click(); }, sound::kNone);
    // The map button serves browsing and the start button an offer; both lead to the same battle
    // request.
    onTap(
        widget<MenuItem>(this, kMapButton), [this] { onOk1Click(); }, sound::kNone);
    bindButton(
        this, kPageUpButton, [this] { turnPage(-1); }, sound::kNone);
    bindButton(
        this, kPageDownButton, [this] { turnPage(1); }, sound::kNone);
}

// Only the buttons at the bottom change here. The map button also depends on the type, but follows
// at the next refreshPageData.
void CLayerQuestCheck::setLayerType(LayerType type) {
    m_layerType = type;
    showWidget(this, kOkButton, type == LayerType::Browse);
    for (const Tag tag : {kStartButton, kCancelButton}) showWidget(this, tag, type == LayerType::Offer);
}

void CLayerQuestCheck::setQuestId(std::uint32_t questId) {
    m_questId = questId;
    if (const CQuestInstance* instance = quests().getQuestInstance(questId)) {
        showWidget(this, kAcceptedMark, instance->state == CQuestInstance::kAccepted);
        showWidget(this, kDoneMark, instance->state == CQuestInstance::kDone);
    }
    refreshPageData();
}

void CLayerQuestCheck::turnPage(int direction) {
    // Turning past either end stays on the end page: from page 2, a step of 1 gives 3, which is
    // clamped back to 2. The tab pictures count from 1, so page 2 shows the picture ending in 3.
    m_page = std::clamp<int>(m_page + direction, kOutlinePage, kRewardPage);
    setPicture(this, kPageTab, formatText("quest/knight_mission_viewtaskpane_view_page_%d.png", m_page + 1));
    showWidget(this, kPageUpButton, m_page > kOutlinePage);
    showWidget(this, kPageDownButton, m_page < kRewardPage);
    refreshPageData();
}

void CLayerQuestCheck::refreshPageData() {
    showWidget(this, kMapButton, m_layerType == LayerType::Browse && m_page == kDetailPage);
    // Rewards are hidden on every redraw, so the two text pages can return early and an unknown
    // map leaves the reward page without stale lines.
    clearQuestReward();
    setPicture(this, kPageHeader, kPageHeaders[m_page]);
    setText(this, kTitle, questTitle(m_questId));
    if (m_page != kRewardPage) {
        return setText(this, kContent, m_page == kOutlinePage ? questOutline(m_questId) : questDetail(m_questId));
    }
    // Without this the text of the page before would remain behind the rewards.
    setText(this, kContent, "");
    if (const Mapdiaoluounit* map = GetDituName(questMapId(m_questId))) setQuestReward(*map);
}

void CLayerQuestCheck::clearQuestReward() {
    for (const Figure part : kFigureParts) hideWidget(this, part);
    // A slot's widgets are found by adding its index to the first tag of each part: slot 3 has
    // 6021, 6031 and 6039. With eight slots the icons end at 6025, right before the experience
    // figure at 6026, so more slots need new tags in the layout.
    for (int slot = 0; slot < kQuestRewardSlots; ++slot) {
        for (const Slot part : kSlotParts) hideWidget(this, part + slot);
    }
}

void CLayerQuestCheck::setQuestReward(const Mapdiaoluounit& map) {
    for (const Figure part : kFigureParts) showWidget(this, part);
    setNumberText(this, kPlayerExp, map.reward1);
    setNumberText(this, kHeroExp, map.dropExp);

    const std::vector<QuestRewardLine> lines = questRewards(map);
    // The list holds at most kQuestRewardSlots lines, which keeps the tags in range. Slots beyond
    // its end stay hidden, because refreshPageData has cleared them all.
    for (int slot = 0; slot < std::ssize(lines); ++slot) {
        setPicture(this, kSlotIcon + slot, lines[slot].icon);
        setText(this, kSlotName + slot, lines[slot].name);
        setText(this, kSlotValue + slot, lines[slot].value);
        for (const Slot part : kSlotParts) showWidget(this, part + slot);
    }
}

void CLayerQuestCheck::onOk1Click() {
    // The view closes itself when the request returns false, and otherwise stays open.
    if (!requestBattleWithParty(questMapId(m_questId), "zhan hun mei zhuang bei qi quan")) removeFromParent();
}

}  // namespace kavo
