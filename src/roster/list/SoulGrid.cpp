/*
 * Keeps copies of the listed war souls and draws them four to a row. `show` gives the list one
 * empty node per row, and the list calls back into `fillRow`, which builds the cells from the
 * units, the picks and the look held at that moment. A change of picks therefore only updates the
 * vector and reloads the list. A tap is passed to the listener and changes nothing here by itself;
 * the listener decides whether to call `pick` or `unpick`.
 */
#include "roster/list/SoulGrid.h"

#include "core/data/tables/UnitTables.h"
#include "main/CPartnerInfo.h"
#include "roster/list/HeroCard.h"
#include "roster/list/SoulListing.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/text/TimeText.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr std::size_t kCellsPerRow = 4;
constexpr float kLeftMargin = 24;
// Measured from one left edge to the next: the columns start at 24, 135, 246 and 357. With a card
// 95 wide, 16 remain between neighbours, and the last card ends at 452 of the view's 480.
constexpr float kCellSpacing = 111;
constexpr Size kCardSize{95, 103};
constexpr Point kCardCenter = kCardSize.center();
constexpr Point kListCorner{0, 160};
constexpr Size kFullView{480, 505};
constexpr Size kViewUnderTabs{480, 450};

void dressCard(Node& card, const ObjectUnitInfo& unit, const UnitInfoBase& kind) {
    const auto part = [&card](Point at) { return addAt(card, Sprite::create(), {.at = at}); };
    Sprite* frame = part(kCardCenter);
    // Without a valid job there is no badge to look up, so the card ends with its frame.
    if (kind.job >= kJobCount) return setSpriteTexture(frame, qualityFramePicture(kind.quality));

    Sprite* portrait = part(kCardCenter);
    Sprite* badge = part({21.5f, 74});
    Sprite* marker = part({66, 19});
    // These cards carry a label where others have their level, so the digits and the level sign
    // are not created for them.
    if (kind.cardType == CardType::Exp || kind.cardType == CardType::Evolution) {
        return SetSoulSpritejingyan(portrait, frame, badge, part({66, 19}), marker, &unit);
    }
    Sprite* tens = part({67, 19});
    SetSoulSprite(portrait, frame, badge, tens, part({81, 19}), marker, &unit);
    // `SetSoulSprite` hides the digits when a marker takes their place. The level sign follows
    // them, so it can be decided only after that call.
    if (tens->isVisible()) addSprite(card, "icons/main_icon_lv.png", {.at = {47, 18}});
}

void addWakeTime(Node& cell, const ObjectUnitInfo& unit) {
    const std::int32_t seconds = unit.base.wakeSeconds;
    // Zero or less means that the waiting time is over, and the other text is shown instead of a
    // time.
    const std::string text = seconds > 0 ? getStringByName("unit_wake_time") + '\n' + longTimetostringTime(seconds)
                                         : getStringByName("unit_wake_yes");
    addLabel(cell, text, {.size = 16}, {.at = kCardCenter});
}

}  // namespace

SoulGrid::SoulGrid(TableView* list, TapListener onTap) : m_list(list), m_onTap(std::move(onTap)) {
    // The list keeps this callback with a plain pointer to the grid, so the grid must stay at its
    // address for as long as the list can ask for rows.
    rowsOf(m_list)->SetTableNewSelector([this](unsigned index) { fillRow(index); });
}

void SoulGrid::show(std::vector<ObjectUnitInfo> units, Look look) {
    // The units and the look must be in place before `setRows`, because `fillRow` reads both.
    m_units = std::move(units);
    m_look = look;
    // Rounds up: 9 units give (9 + 3) / 4 = 3 rows, 8 give 2, and an empty list gives none.
    std::vector<Ref<Node>> rows((m_units.size() + kCellsPerRow - 1) / kCellsPerRow);
    std::ranges::generate(rows, Node::create);
    setRows(m_list, rows);
}

void SoulGrid::leaveRoomForTabs(bool tabs) {
    m_list->setPosition(kListCorner);
    // The tabs cost the view 55 of its height; its position is the same in both cases.
    m_list->setViewSize(tabs ? kViewUnderTabs : kFullView);
    m_list->scrollToTop();
}

void SoulGrid::setVisible(bool visible) {
    m_list->setVisible(visible);
}

void SoulGrid::setPicks(std::vector<std::uint32_t> picks) {
    m_picks = std::move(picks);
    m_list->reloadData();
}

void SoulGrid::pick(std::uint32_t uid) {
    m_picks.push_back(uid);
    m_list->reloadData();
}

bool SoulGrid::unpick(std::uint32_t uid) {
    // The list is reloaded only if something was removed. Later picks move up, so their numbers
    // change too.
    if (std::erase(m_picks, uid) == 0) return false;
    m_list->reloadData();
    return true;
}

void SoulGrid::fillRow(unsigned index) {
    Node& row = *rowsOf(m_list)->GetItem(index);
    // The same row can be filled again after a reload; without this the new cells would lie on top
    // of the old ones.
    row.removeAllChildren();
    // Row 2 starts at unit 8. With 9 units it gets one cell, and the second condition of the loop
    // stops there.
    const std::size_t first = index * kCellsPerRow;
    for (std::size_t column = 0; column < kCellsPerRow && first + column < m_units.size(); ++column) {
        addCell(row, m_units[first + column], kLeftMargin + kCellSpacing * static_cast<float>(column));
    }
}

void SoulGrid::addCell(Node& row, const ObjectUnitInfo& unit, float x) {
    const UnitInfo* kind = GetUnitInfoByid(unit.base.unitId);
    // A unit that the table lacks leaves its column empty; the other cells keep their places.
    if (!kind) return;
    Node& cell = *addAt(row, Node::create(), {.at = {x, 0}});
    Node& card = *cell.addChild(Node::create());
    dressCard(card, unit, kind->base);

    const auto pick = std::ranges::find(m_picks, unit.uid);
    const bool picked = pick != m_picks.end();
    const bool inUse = unit.inTeam() || unit.teamSlot == kInUse;
    // Only the card is greyed. The marks below are added to the cell beside it, not to the card.
    setGreyedOut(card, picked || unit.asleep() || (inUse && m_look.greysInUse));
    // The button captures its own copy of the record, so a tap does not depend on `m_units` still
    // holding the same units.
    addTouchArea(cell, kCardSize, {.at = kCardCenter, .tag = cellTag(unit.uid)}, [this, unit] { m_onTap(unit); });
    // A war soul without a job has only its frame and its button.
    if (kind->base.job >= kJobCount) return;

    const auto mark = [&cell](const std::string& picture, Point at) { addSprite(cell, picture, {.at = at}); };
    if (inUse && m_look.coversInUse) mark("icons/main_use.png", kCardCenter);
    if (holdsUid(g_vecMyPartner, unit.uid)) mark("icons/main_use1.png", kCardCenter);
    if (unit.inTeam()) mark(formatText("icons/main_use_%d.png", unit.teamSlot), {80, 84});
    if (unit.asleep()) addWakeTime(cell, unit);
    if (picked) {
        // Numbers start at 1: the uid at index 2 of the picks shows 3.
        const auto number = pick - m_picks.begin() + 1;
        mark(m_look.numbersPicks ? formatText("icons/main_select_%d.png", number) : "icons/main_ok.png", kCardCenter);
    }
}

}  // namespace kavo
