/*
 * Lets the player page through the lines, tick a level tier and go on to the party screen. Turning
 * a page and ticking a tier both end in SetMaxStar, because the best result shown depends on the
 * two together. The choice reaches the later start request through g_dispatchInfo, which
 * OnBtnGoClick fills before it opens CLayerCooperation.
 */
#include "world/dispatch/CLayerDispatch.h"

#include "core/data/CMyInfo.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "ui/widgets/CCheckBox.h"
#include "world/CLayerIntroDlg.h"
#include "world/dispatch/CLayerCooperation.h"
#include "world/dispatch/CLayerDispatchRankDlg.h"
#include "world/dispatch/DispatchRules.h"

namespace kavo {
namespace {

constexpr int kTagBase = 30000;
constexpr int kFirstTierCaption = 153655;
constexpr int kChildZ = 5;

constexpr const char* kTierCaptions[kDispatchTiers] = {"disyijiyishang", "disershijiyishang", "dissishijiyishang"};
constexpr const char* kLinePictures[kDispatchLines] = {"dispatch/chuzhen_paiqian_shilianyidi.png",
                                                       "dispatch/chuzhen_paiqian_mofashengtang.png",
                                                       "dispatch/chuzhen_paiqian_daojianshenyu.png"};
constexpr int kLines = kDispatchLines;
constexpr int kTiers = kDispatchTiers;

// Worked out from the level on each call, so a level gained while the screen is open counts from
// the next tick, page turn or start.
int ownTier() {
    return static_cast<int>(dispatchTierOf(g_pMyInfo->level));
}

}  // namespace

bool CLayerDispatch::init() {
    buildPagedScreen({.file = "dispatch/dispatch.xml", .animLayer = "LayerDispatch", .tagBase = kTagBase, .menuZ = 4},
                     {.pages = kLines,
                      .y = 284,
                      .clip = {40, 540, 400, 100},
                      .dragArea = {40, 525, 400, 100},
                      .leftArrow = kLeftArrow});
    for (int line = 0; line < kLines; ++line) addSprite(page(line), kLinePictures[line], {.at = {26, 305}});
    for (int tier = 0; tier < kTiers; ++tier) setTextKey(this, kFirstTierCaption + tier, kTierCaptions[tier]);
    if (auto* pageLabel = findWidget<CCStrokeLabel>(this, kPageLabel)) {
        pageLabel->setcolor({177, 142, 90});
        pageLabel->setShadowcolor({56, 38, 6});
        pageLabel->setStrokeSize(2);
    }
    bindButtons();

    // Ticks the player's own tier, the one that OnBtnGoClick accepts, so the start button works
    // without another choice. The boxes must exist by now.
    OnBtnCheckLvClick(ownTier());
    playSound(sound::kConfirm);
    // The page label keeps the layout's text until the first touch.
    showFigures();
    return true;
}

void CLayerDispatch::bindButtons() {
    for (int tier = 0; tier < kTiers; ++tier) {
        const auto tick = [this, tier] { OnBtnCheckLvClick(tier); };
        bindCheckBox(this, kFirstTierBox + tier, tick, sound::kConfirm);
    }
    // The money box needs no handler of its own, as OnBtnGoClick reads its state at the start.
    const auto toggleOnly = [] {};
    bindCheckBox(this, kMoneyBox, toggleOnly, sound::kConfirm)->SetCheck(false);
    bindCloseButton(this, kBackButton);
    bindButton(this, kRankingButton, [this] { OnBtnRankClick(); });
    bindButton(this, kRulesButton, [this] { openIntro(this, IntroType::Cooperation); });
    bindButton(this, kStartButton, [this] { OnBtnGoClick(); });
}

// Fills the texts that depend on g_dispatchInfo. init runs it with whatever is there, so it has to
// run again once the state has come.
void CLayerDispatch::showFigures() {
    setText(this, kFigure, formatKey("dp_text2", g_dispatchInfo.entryFigure));
    SetMaxStar();
}

void CLayerDispatch::onPageSettled() {
    // Pages count from 0, so page 0 reads "1 / 3".
    setText(this, kPageLabel, formatText("%d / 3", currentPage() + 1));
    SetMaxStar();
}

bool CLayerDispatch::isOwnTierTicked() const {
    return m_tickedTier == ownTier();
}

void CLayerDispatch::SetMaxStar() {
    // The best results are stored by line and not by tier, so they are shown for the player's own
    // tier and any other tier shows 0.
    setText(this, kBestResult, formatKey("dp_text1", isOwnTierTicked() ? g_dispatchInfo.bestResult[currentPage()] : 0));
}

void CLayerDispatch::OnBtnCheckLvClick(int tier) {
    m_tickedTier = tier;
    // Sets every box and not just the tapped one, which keeps exactly one ticked even when the
    // ticked box is tapped again.
    for (int each = 0; each < kTiers; ++each) widget<CCheckBox>(this, kFirstTierBox + each)->SetCheck(each == tier);
    SetMaxStar();
}

void CLayerDispatch::OnBtnRankClick() {
    addChild(CLayerDispatchRankDlg::create(), kChildZ)->setRankType(currentPage());
}

void CLayerDispatch::OnBtnGoClick() {
    if (!isOwnTierTicked()) return showTip("dp_dengjibudui");
    // dispatchStartRequest later sends this field and chosenLine, so both are set before the party
    // screen opens.
    g_dispatchInfo.moneyOption = widget<CCheckBox>(this, kMoneyBox)->isChecked();
    g_dispatchInfo.chosenLine = currentPage();
    addChild(CLayerCooperation::create(), kChildZ);
}

}  // namespace kavo
