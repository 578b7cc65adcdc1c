/*
 * Writes a grant into a notice, one line for each kind of reward that it holds. The lines are
 * pushed between begin and end, and the notice is sized after that.
 */
#include "shop/daily/TaskSummary.h"

#include "equipment/dialogs/CDlgReSureTip.h"
#include "roster/items/RewardTexts.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

// An amount of 0 adds no line, so the notice lists only what was granted. Gold of 500 gives the
// label followed by 500.
void pushLine(CCNodePastry& text, std::string_view labelKey, std::int32_t amount, const std::string& prefix = {}) {
    constexpr int kFontSize = 14;
    if (amount != 0) text.pushtxt(getStringByName(labelKey) + prefix + std::to_string(amount) + "\n", kFontSize);
}

// Two of a unit called Wolf give the label followed by WolfX2. A thing without a name is left out,
// even if its count is not 0.
void pushNamedLine(CCNodePastry& text, std::string_view labelKey, std::int32_t count, const mailType& thing) {
    if (const auto name = rewardName(thing)) pushLine(text, labelKey, count, *name + "X");
}

}  // namespace

Ref<CDlgReSureTip> makeTaskSummary(const TaskGrant& grant) {
    Ref<CDlgReSureTip> notice = CDlgReSureTip::create("");
    CCNodePastry& text = *notice->getNodePastry();
    text.setHorizontalAlignment(TextAlignment::Left);
    text.setVerticalAlignment(VerticalAlignment::Center);
    text.enableMultLine(true);
    text.begin();
    pushLine(text, "qmv_dlg_daily_4", grant.gold);
    pushLine(text, "qmv_dlg_daily_5", grant.crystals);
    pushNamedLine(text, "qmv_dlg_daily_6", grant.unitCount, {RewardKind::Unit, grant.unitId});
    pushNamedLine(text, "qmv_dlg_daily_7", grant.fragmentCount, {RewardKind::Fragment, grant.fragmentId});
    pushLine(text, "qmv_dlg_daily_8", grant.stamina);
    text.end();
    // Comes after end, because the size depends on the finished lines.
    notice->resetDlgSize();
    return notice;
}

}  // namespace kavo
