/*
 * Builds the rules popup from its layout and fits it to one ranking, which is fixed when the popup
 * is created.
 */
#include "dragoncity/rank/CDragonRankExplainUI.h"

#include "dragoncity/WindowSlot.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {

bool CDragonRankExplainUI::init(TypeDragonRank type) {
    buildScreen({.file = "dragon/rankui/rankexplain.xml",
                 .animLayer = "DragonRankExplainUI",
                 .menuZ = 2,
                 .background = kWindowBackground});
    // This one flag picks the title and the text, so the two agree. Any type but kDragonDayRank
    // counts as the week.
    const bool day = type == kDragonDayRank;
    showWidget(this, kDayTitle, day);
    showWidget(this, kWeekTitle, !day);
    bindCloseButton(this, kCloseButton);

    Label* rules = setLabelBox(this, kRulesText, {350, 0}, TextAlignment::Left);
    rules->setFontSize(18);
    rules->setString(getStringByName(day ? "dragon_rank_explain_day" : "dragon_rank_explain_week"));
    return true;
}

}  // namespace kavo
