/*
 * Writes a unit's figures into the labels of a detail layout, which it finds by tag base plus
 * field number, and shows one of two groups of them by tab. showUnit fills everything from the
 * unit and its table row; showLevel and showValues then overwrite parts of that with actual
 * figures. The power number is built from digit sprites under a node of its own, so that it can be
 * replaced and hidden as a whole.
 */
#include "roster/detail/UnitSheet.h"

#include "core/data/tables/UnitTables.h"
#include "roster/detail/HeroStatistics.h"
#include "roster/list/HeroCard.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

enum TagOffset { kQualityEmblem = 40, kFirstBadge = 100 };

constexpr float kDigitStep = 25;
constexpr Size kEmblemSize{71, 73};
constexpr Size kBadgeSize{43, 42};

void alignRight(Label& label, Size box) {
    label.setDimensions(box);
    label.setHorizontalAlignment(TextAlignment::Right);
    label.setVerticalAlignment(VerticalAlignment::Center);
}

// Values and growths alternate: attribute 2 has its value at kFirstValue + 4 and its growth at +
// 5.
int valueField(std::size_t attribute) {
    return UnitSheet::kFirstValue + 2 * static_cast<int>(attribute);
}

}  // namespace

std::string qualityEmblemPicture(unsigned quality) {
    // Quality 0 borrows the picture of quality 1.
    return formatText("souls/knight_character_quality_%d.png", quality == 0 ? 1 : quality);
}

void showQualityEmblem(NodePtr sprite, unsigned quality) {
    setFramedPicture(sprite, qualityEmblemPicture(quality), kEmblemSize);
}

UnitSheet::UnitSheet(Node& screen, int tagBase, float attributeWidth)
    : m_screen(screen), m_tagBase(tagBase), m_digits(screen.addChild(makeRef<Node>(), 1)) {
    for (int field = kRank; field < kAttributeFieldsEnd; ++field) alignRight(label(field), {attributeWidth, 24});
    alignRight(label(kGrowth), {100, 30});
    alignRight(label(kSummaryRank), {100, 24});
    alignRight(label(kSummaryLevel), {100, 24});
    // The callback holds this object's address, so the sheet must not move. Taps reach the
    // override of a derived class.
    bindDetailTabs(screen, tagBase, [this](DetailTab tab) { OnCheck(tab); });
    UnitSheet::OnCheck(DetailTab::Summary);
}

Label& UnitSheet::label(int field) const {
    // The result is dereferenced unchecked, so the layout must hold every field that is used.
    return *widget<Label>(m_screen, m_tagBase + field);
}

Node& UnitSheet::badge(DetailTab tab) const {
    return *widget(m_screen, m_tagBase + kFirstBadge + static_cast<int>(tab));
}

void UnitSheet::clearLabels(std::initializer_list<int> fields) {
    for (const int field : fields) label(field).setString("");
}

void UnitSheet::showNumber(int field, std::uint32_t number) {
    label(field).setString(std::to_string(number));
}

// The unit's level is shown as the cap, and the level itself starts at 1 until showLevel replaces
// it. Growths come from the table row, not from the unit.
void UnitSheet::showUnit(const UnitInfoBase& unit, const UnitInfo& row) {
    label(kName).setString(row.name);
    label(kRank).setColor(levelCapColor(unit.level));
    label(kSummaryRank).setColor(levelCapColor(unit.level));
    showNumber(kLevel, 1);
    showNumber(kLevelCap, unit.level);
    showNumber(kSummaryLevel, unit.level);
    showNumber(kAdvance, unit.advance);
    showNumber(kStrengthen, unit.strengthen);
    showValues(unit.values());
    for (std::size_t i = 0; i < kAttributeCount; ++i) showNumber(valueField(i) + 1, row.base.attr[i].growth);
    showQualityEmblem(widget(m_screen, m_tagBase + kQualityEmblem), row.base.quality);
}

void UnitSheet::showValues(const Attributes& values) {
    for (std::size_t i = 0; i < kAttributeCount; ++i) showNumber(valueField(i), values[i]);
}

void UnitSheet::showLevel(std::uint32_t level) {
    showNumber(kLevel, level);
    showNumber(kSummaryLevel, level);
}

// Returns whether the job has a picture, by which a caller can tell if the badges stand in for
// text.
bool UnitSheet::showJob(unsigned job) {
    const std::string_view picture = jobSymbolPicture(job);
    setFramedPicture(badge(DetailTab::Summary), picture, kBadgeSize);
    setFramedPicture(badge(DetailTab::Attributes), picture, kBadgeSize);
    return !picture.empty();
}

void UnitSheet::createSpriteshuzi(std::uint32_t power, const DigitPlaces& places) {
    std::vector<unsigned> digits;
    // The digits come least significant first, so they are placed from right to left. With
    // PageSheet's places, 120 has three digits and starts at x 365: 0 at 365, 2 at 340, 1 at 315.
    const unsigned count = countBits(power, digits);
    float x = count < places.lastDigitX.size() ? places.lastDigitX[count] : places.longNumberX;
    m_digits->removeAllChildren();
    for (const unsigned digit : digits) {
        addSprite(m_digits, formatText("etc/battle_addatk_%d.png", digit), {.at = {x, places.y}});
        x -= kDigitStep;
    }
}

void UnitSheet::OnCheck(DetailTab tab) {
    const bool summary = tab == DetailTab::Summary;
    highlightDetailTab(m_screen, m_tagBase, tab);
    badge(DetailTab::Summary).setVisible(summary);
    badge(DetailTab::Attributes).setVisible(!summary);
    // Both loops rely on the fields of a group being numbered without gaps.
    for (int field = kHeading; field < kAttributeFieldsEnd; ++field) label(field).setVisible(!summary);
    for (int field = kName; field < kSummaryFieldsEnd; ++field) label(field).setVisible(summary);
    m_digits->setVisible(summary);
}

}  // namespace kavo
