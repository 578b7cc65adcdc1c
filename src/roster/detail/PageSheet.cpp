/*
 * Extends the common unit sheet with two experience bars, one for each tab, and with a second
 * arrangement for the handbook, chosen once in the constructor. SetUnitInfoBase writes a unit's
 * basic figures and resets the level to 1, so showExperience and showFinalAttributes have to come
 * after it. Every tab change passes through OnCheck, which lets the base class set visibility and
 * then corrects it.
 */
#include "roster/detail/PageSheet.h"

#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "roster/detail/HeroStatistics.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/OptionalWidgets.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kHandbookName = 7345, kLargeEmblem = 7678 };

constexpr float kAttributeWidth = 100;
constexpr std::uint32_t kExpBarWidth = 237;

// The x positions are indexed by the number of digits; entry 0 goes unused, since even the number
// 0 has one digit.
constexpr DigitPlaces digitsAt(float y) {
    return {{308, 308, 375, 365, 375, 385, 395, 405, 420}, 375, y};
}

// The picture is one point wide, so its scale is its width.
Node* addExpBar(Node& page, float y) {
    // The anchor is the middle of the left edge, so the bar grows rightwards from x 217.5.
    Node* bar = addSprite(page, "knight/team/main_exp_red.png", {.at = {217.5f, y}, .z = 3, .anchor = Point(0, 0.5f)});
    bar->setScaleX(0);
    return bar;
}

void adjustPositionY(Node& label, float offset) {
    label.setPositionY(label.getPosition().y + offset);
}

}  // namespace

PageSheet::PageSheet(Node& page, bool handbook)
    : UnitSheet(page, kTagBase, kAttributeWidth),
      m_handbook(handbook),
      m_expBars{addExpBar(page, 520), addExpBar(page, 647)} {
    if (handbook) {
        placeHandbookLabels();
    } else {
        placeLabels();
    }
    // While the base class was being constructed, only its own OnCheck could run, so the bars and
    // the large emblem are set here.
    PageSheet::OnCheck(DetailTab::Summary);
}

void PageSheet::placeLabels() {
    label(kName).setPositionY(700);
    label(kGrowth).setPositionY(583);
    label(kSummaryLevel).setPositionY(561);
    label(kLevel).setPositionY(682);
    label(kLevelCap).setPositionY(682);
    for (int field = kFirstValue; field < kAttributeFieldsEnd; ++field) {
        // A value and its growth share a line: fields 0 and 1 lie at 626, 2 and 3 at 604.
        const int line = (field - kFirstValue) / 2;
        label(field).setPositionY(static_cast<float>(626 - 22 * line));
    }
}

// The shifts are relative to the layout's positions, so a second call would move the labels again.
void PageSheet::placeHandbookLabels() {
    // What the layout may hold about experience and levelling.
    hideOptionalWidgets(screen(), {7210, 7211, 9000, 27034});
    label(kSummaryLevel).setPositionY(533);
    for (int field = kHeading; field < kAttributeFieldsEnd; ++field) adjustPositionY(label(field), 12);
    adjustPositionY(label(kLevelCap), -39);
}

void PageSheet::SetUnitInfoBase(const UnitInfoBase& unit, const UnitInfo& row) {
    // This must be set before the closing OnCheck, which hides the badge as long as there is no
    // unit.
    m_hasUnit = true;
    showUnit(unit, row);
    showQualityEmblem(widget(screen(), kLargeEmblem), row.base.quality);
    if (m_handbook) {
        showHandbookFigures(unit, row);
    } else {
        label(kGrowth).setString(std::to_string(2 * grownPower(unit, row.base)));
    }
    if (showJob(unit.job)) {
        // The job badge takes the place of these labels. They are cleared after showUnit, which
        // has just written some of them.
        clearLabels({kHeading, kRank, kAdvance, kStrengthen, kSummaryRank});
        // A unit without a job leaves the badges where they were.
        if (m_handbook) {
            badge(DetailTab::Summary).setPositionY(698);
            badge(DetailTab::Attributes).setPositionY(662);
        }
    }
    OnCheck(DetailTab::Summary);
}

void PageSheet::showHandbookFigures(const UnitInfoBase& unit, const UnitInfo& row) {
    for (Node* bar : m_expBars) bar->setScaleX(0);
    setText(screen(), kHandbookName, row.name);
    clearLabels({kGrowth, kLevel});
    createSpriteshuzi(grownPower(unit, row.base), digitsAt(595));
}

void PageSheet::showExperience(const UnitLevel& level) {
    showLevel(level.level);
    // Whole points only: 50 percent gives 50 * 237 / 100 = 118, and 100 percent the full 237.
    const std::uint32_t width = level.percent * kExpBarWidth / 100;
    for (Node* bar : m_expBars) bar->setScaleX(static_cast<float>(width));
}

void PageSheet::showFinalAttributes(const Attributes& attributes) {
    showValues(attributes);
    createSpriteshuzi(attributeSum(attributes), digitsAt(622));
    clearLabels({kSubtitle});
}

void PageSheet::OnCheck(DetailTab tab) {
    // The base class goes first because it shows the badge that the last line may hide again.
    UnitSheet::OnCheck(tab);
    const bool summary = tab == DetailTab::Summary;
    m_expBars[0]->setVisible(summary);
    m_expBars[1]->setVisible(!summary);
    label(kSummaryRank).setVisible(false);
    showWidget(screen(), kLargeEmblem, !summary && !m_handbook);
    if (m_handbook) showWidget(screen(), kHandbookName, !summary);
    if (!m_hasUnit) badge(tab).setVisible(false);
}

}  // namespace kavo
