/*
 * Shows the altar picture of one job with a button for a single draw and one for ten, and passes
 * the chosen kind and altar up to the summon pane.
 */
#include "roster/summon/CLayerSummonPick.h"

#include "roster/summon/CLayerSummon.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kSinglePrice = 30, kTenPrice = 31, kAltarPicture = 100 };

// Indexed by Job, so the order here has to follow that enum's values.
constexpr std::string_view kAltarPictures[kJobCount] = {
    "summon/summon_zhongdunjitan.png", "summon/summon_jianshijitan.png", "summon/summon_fashijitan.png",
    "summon/summon_youxiajitan.png"};

}  // namespace

bool CLayerSummonPick::init(Job job) {
    buildScreen({.file = "summon/summon_pick.xml", .animLayer = "LayerSummonPick", .menuZ = 2});
    setPicture(this, kAltarPicture, kAltarPictures[job]);
    for (const int price : {kSinglePrice, kTenPrice}) widget(this, price)->setColor(kPriceGreen);
    bindCloseButton(this, kBackButton);
    bindButton(
        this, kSingleButton, [this, job] { onBtnPickClick(DrawKind::Single, job); }, sound::kNone);
    bindButton(
        this, kTenButton, [this, job] { onBtnPickClick(DrawKind::Ten, job); }, sound::kNone);
    return true;
}

void CLayerSummonPick::onBtnPickClick(DrawKind kind, Job job) {
    // The direct parent is the job chooser, hence two steps up. Under another kind of grandparent
    // the cast gives null and the tap does nothing.
    if (auto* pane = dynamic_cast<CLayerSummon*>(getParent()->getParent())) pane->startSummonPick(kind, jobAltar(job));
}

}  // namespace kavo
