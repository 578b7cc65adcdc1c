/*
 * Turns one achievement line into a finished row: a copy of the sample row is filled with
 * pictures, texts, the reward and the points. takeTemplateFrom must have run first, because
 * getNewCell looks up the children by tag. Whether the line is reached decides the ink, the
 * picture variant and whether the share button shows.
 */
#include "social/achievements/AchievementRows.h"

#include "social/ChatLink.h"
#include "social/achievements/AchievementBook.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

using enum AchievementRows::Tag;

constexpr Point kAnchorTopLeft{0, 1};

Color inkOf(const achievementunion& line) {
    return line.isReached() ? kWhite : Color{117, 107, 100};
}

// A picture that has a dull variant.
std::string pictureOf(const achievementunion& line, std::string_view name) {
    // For "bg3", a reached line uses knight_achievement_bg3.png and an unreached one
    // knight_achievement_bg3_2.png.
    return formatText("achievement/knight_achievement_%s%s.png", name, line.isReached() ? "" : "_2");
}

std::string_view stampOf(const achievementunion& line) {
    if (!line.isReached()) return "achievement/knight_achievement_uncomplete.png";
    // Only a value of exactly 1 shows the collected stamp; any other value on a reached line shows
    // the complete one.
    return line.collected == 1 ? "achievement/knight_achievement_get.png"
                               : "achievement/knight_achievement_complete.png";
}

void showTexts(Node& row, const achievementunion& line) {
    Label* description = setLabelBox(row, kDescription, {265, 40}, TextAlignment::Left);
    description->setAnchorPoint(kAnchorTopLeft);
    description->setPositionY(description->getPosition().y + 2);
    setText(row, kName, line.name, inkOf(line));
    setText(row, kDescription, line.description, inkOf(line));
}

// Only the last reward that is not 0.
void showReward(Node& row, const achievementunion& line) {
    // In the order of the rewards array, so one index picks both the amount and its icon.
    constexpr std::string_view kIcons[] = {"awardrecipients_3", "awardrecipients_1", "awardrecipients_2"};
    // The search runs backwards and stops at 0: {50, 0, 20} shows 20 with the third icon, {50, 0,
    // 0} shows 50 with the first. If all are 0, the first icon appears with "0".
    std::size_t shown = line.rewards.size() - 1;
    while (shown > 0 && line.rewards[shown] == 0) --shown;

    setPicture(row, kRewardIcon, pictureOf(line, kIcons[shown]));
    setLabelBox(row, kReward, {169, 25}, TextAlignment::Left, VerticalAlignment::Center)
        ->setAnchorPoint(kAnchorTopLeft);
    setText(row, kReward, std::to_string(line.rewards[shown]), inkOf(line));
}

void showPoints(Node& row, const achievementunion& line) {
    // Indexed by digit count less one: 7 goes in the middle place, 42 in tens and units, 100
    // starts at the left. Points are eight bits wide, so there are never more than three digits.
    constexpr int kFirstPlaceByLength[] = {kMiddleDigit, kTensDigit, kLeftDigit};
    // Hides and tints all five places first, so only those filled below show. Relies on the digit
    // tags being consecutive in the enum.
    for (int place = kLeftDigit; place <= kUnitsDigit; ++place) {
        Node* digit = widget(row, place);
        digit->setVisible(false);
        digit->setColor(inkOf(line));
    }

    const std::string digits = std::to_string(line.points);
    int place = kFirstPlaceByLength[digits.size() - 1];
    for (const char digit : digits) {
        // Stepping the tag moves one place to the right, which again needs the enum order of left,
        // middle, right and of tens, units.
        auto* sprite = widget<Sprite>(row, place++);
        sprite->setPicture(formatText(kAchievementDigits, digit - '0'));
        sprite->setVisible(true);
    }
}

}  // namespace

void AchievementRows::takeTemplateFrom(TableView* list) {
    // The order is the drawing order: the plate comes first and lies under everything, the stamp
    // last among the sprites.
    m_template.takeFrom(list, {.sprites = {kPlate, kMedal, kRewardIcon, kLeftDigit, kMiddleDigit, kRightDigit,
                                           kTensDigit, kUnitsDigit, kStamp},
                               .labels = {kName, kDescription, kReward},
                               .buttons = {kShareButton}});
}

Ref<Node> AchievementRows::getNewCell(const achievementunion& line) const {
    const Ref<Sprite> row = m_template.makeRow();
    setPicture(row, kPlate, pictureOf(line, "bg3"));
    setPicture(row, kMedal, pictureOf(line, "bg4"));
    setPicture(row, kStamp, stampOf(line));
    showTexts(*row, line);
    showReward(*row, line);
    showPoints(*row, line);
    // The handler captures a copy of the id, not the line, since the book may reorder its lines
    // while the row lives.
    bindButton(row, kShareButton, [id = line.id] { sendChatLink("chengjiu", id, 1); })->setVisible(line.isReached());
    return row;
}

}  // namespace kavo
