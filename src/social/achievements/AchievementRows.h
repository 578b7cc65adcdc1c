// Makes the rows of the achievements screen. One that is not reached yet is dull and cannot be shared.
#pragma once

#include <string_view>

#include "social/RowTemplate.h"

namespace kavo {

struct achievementunion;

inline constexpr std::string_view kAchievementDigits = "achievement/knight_achievement_%d.png";

class AchievementRows {
public:
    enum Tag {
        kPlate = 3,
        kMedal,
        kRewardIcon,
        kName,
        kDescription,
        kReward,
        // Three places for a number of one or three digits, and two between them for one of two.
        kLeftDigit,
        kMiddleDigit,
        kRightDigit,
        kTensDigit,
        kUnitsDigit,
        kStamp,
        kShareButton,
    };

    void takeTemplateFrom(TableView* list);
    Ref<Node> getNewCell(const achievementunion& line) const;

private:
    RowTemplate m_template;
};

}  // namespace kavo
