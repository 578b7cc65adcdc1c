/*
 * Drives the dragon summon window from the local clock. `init` loads the layout, binds the buttons
 * and fills the ranking; after that each `update` asks `getCurJieduan` for the phase, shows the
 * widgets of that phase and then fills them in. A tap on a direction is kept in `m_chosenFace`
 * until the order button sends it. Widgets are found by tag, so the layout file and the `Tag` enum
 * must agree. `g_pDragonMain` has to be there before the window is made, because `init` already
 * reads from it.
 */
#include "dragoncity/summon/CDragonSummonUI.h"

#include "base/Clock.h"
#include "core/data/CMyInfo.h"
#include "dragoncity/CDragonMain.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/text/TimeText.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

using enum CDragonSummonUI::Tag;

constexpr int kSteps = 3;
constexpr std::size_t kRankLines = 6;
constexpr std::size_t kLeftRankLines = 3;
constexpr float kLeftRankColumn = 120;

constexpr int kOrderWidgets[]{kOrdererPanel, kTargetPanel, kCostPanel, kOrderButton, kOrderer, kTarget};
constexpr int kSummonWidgets[]{kSummonPanel, kSummoner, kSummonCountdown, kSummonPicture};
constexpr int kBurningWidgets[]{kLastHolder, kLastBonus, kBurningCountdown, kBurningPicture, kBurningPanel};

// The numbers are those in the pictures' names.
enum class FaceLook { Chosen = 1, Burned, Normal };
enum class StepLook { Current = 1, Other };

// A set's tags run on from its eastern one in the order of the faces: the face after `kEast` has
// its box at 310 + 1 = 311 and its picture at 410 + 1 = 411.
int tagOfFace(int eastTag, std::uint32_t face) {
    return eastTag + static_cast<int>(face - kEast);
}

// A value that is not a face is ignored, which lets `showBurnedFace` pass `kNoFace` without a test
// of its own. The east with `Burned` takes contest_beckon_eastern2.png.
void setFaceLook(Node* window, std::uint32_t face, FaceLook look) {
    constexpr std::string_view kNames[kFaceCount]{"eastern", "southern", "west", "northern"};
    if (!isFace(face)) return;
    setPicture(window, tagOfFace(kEastPicture, face),
               formatText("dragon/summon/contest_beckon_%s%d.png", kNames[face - kEast], static_cast<int>(look)));
}

void setBigPicture(Node* window, int tag, std::uint32_t face) {
    constexpr std::string_view kNames[kFaceCount]{"dong", "nan", "xi", "bei"};
    if (isFace(face))
        setPicture(window, tag, formatText("dragon/summon/contest_beckon_3_%s.png", kNames[face - kEast]));
}

// Phases count from 0 but pictures from 1. In `Summon` the current step is 2, so the title is
// contest_beckon_2.png and the strip takes contest_beckon2_1, contest_beckon1_2 and
// contest_beckon2_3: the look comes first in the name, then the step.
void showStepStrip(Node* window, JieDuan phase) {
    const int current = static_cast<int>(phase) + 1;
    setPicture(window, kPhaseTitle, formatText("dragon/summon/contest_beckon_%d.png", current));
    for (int step = 1; step <= kSteps; ++step) {
        const StepLook look = step == current ? StepLook::Current : StepLook::Other;
        setPicture(window, kFirstStep + step - 1,
                   formatText("dragon/summon/contest_beckon%d_%d.png", static_cast<int>(look), step));
    }
}

}  // namespace

CDragonSummonUI::~CDragonSummonUI() {
    // The reference is weak, so rules that are already gone leave nothing to remove here.
    if (m_rulesDialog) m_rulesDialog->removeFromParent();
}

bool CDragonSummonUI::init() {
    buildScreen(
        {.file = "dragon/summon/summon.xml", .animLayer = "DragonSummon", .menuZ = 3, .background = kWindowBackground});
    setShieldRect(kDesignRect);

    bindButton(this, kCloseButton, OnBtnCloseClicked, sound::kCancel);
    bindButton(this, kRulesButton, [this] { OnBtnRuleDescribeClicked(); });
    bindButton(this, kOrderButton, [this] { OnBtnConfirmAttackClicked(); });
    for (std::uint32_t face = kEast; face <= kNorth; ++face) {
        const auto choose = [this, face] { OnChecked(face); };
        bindCheckBox(this, tagOfFace(kEastBox, face), choose, sound::kConfirm);
    }

    // The label boxes are set before the ranking is written into them. The clock is followed once
    // here, so the window starts in the right phase without waiting for an `update`.
    layOutLabels();
    SetQishibangDetail();
    followClock();
    return true;
}

void CDragonSummonUI::layOutLabels() {
    for (const int tag : {kOrderer, kTarget}) setLabelBox(this, tag, {103, 15}, TextAlignment::Left);
    for (const int tag : {kSummoner, kLastHolder}) setLabelBox(this, tag, {162, 43}, TextAlignment::Center);
    setLabelBox(this, kLastBonus, {103, 39}, TextAlignment::Center);
    for (std::size_t line = 0; line < kRankLines; ++line) {
        setLabelBox(this, kFirstRankLine + static_cast<int>(line), {180, 0}, TextAlignment::Left);
    }
}

void CDragonSummonUI::update(float dt) {
    LayerDlg::update(dt);
    followClock();
}

// Runs on every update, so a change of phase needs no event to announce it. View and details share
// one reading of the clock and cannot disagree about the phase.
void CDragonSummonUI::followClock() {
    const SummonPhase now = getCurJieduan(wallclock::localTime());
    SetJieDuanDetailView(now.phase);
    SetJieDuanDetailInfo(now);
}

void CDragonSummonUI::SetJieDuanDetailView(JieDuan phase) {
    showStepStrip(this, phase);
    for (const int tag : kOrderWidgets) showWidget(this, tag, phase == JieDuan::Order);
    for (const int tag : kSummonWidgets) showWidget(this, tag, phase == JieDuan::Summon);
    for (const int tag : kBurningWidgets) showWidget(this, tag, phase == JieDuan::Burning);
    for (std::uint32_t face = kEast; face <= kNorth; ++face) {
        widget<CCheckBox>(this, tagOfFace(kEastBox, face))->setEnabled(phase == JieDuan::Order);
    }
    // Leaving `Burning` gives the burned side its normal look back. Later calls find `kNoFace`
    // already stored and change nothing, so the look of a side chosen since then survives them.
    if (phase != JieDuan::Burning) showBurnedFace(kNoFace);
}

void CDragonSummonUI::SetJieDuanDetailInfo(SummonPhase now) {
    const MyDragonInfo& info = g_pDragonMain->myInfo();
    const std::string timeLeft = longTimetostringTime(now.secondsLeft);
    setText(this, kCountdown, timeLeft);
    switch (now.phase) {
        case JieDuan::Order: showOrder(); break;
        case JieDuan::Summon:
            setText(this, kSummoner, info.curSummonName);
            setText(this, kSummonCountdown, timeLeft);
            setBigPicture(this, kSummonPicture, m_chosenFace);
            break;
        case JieDuan::Burning:
            setText(this, kLastHolder, info.prevSummonName);
            setNumberText(this, kLastBonus, info.prevSummonBonus);
            setText(this, kBurningCountdown, timeLeft);
            showBurnedFace(g_pDragonMain->data().GetBurnFace());
            break;
    }
}

// The name and the direction fall back to the same "none" text independently of each other.
void CDragonSummonUI::showOrder() {
    const MyDragonInfo& info = g_pDragonMain->myInfo();
    const std::string none = getStringByName("dragon_summon_tip4");
    setText(this, kOrderer, info.curSummonName.empty() ? none : info.curSummonName);
    setText(this, kTarget,
            info.curSummonFace != kNoFace ? getStringByName(formatText("dragon_summon_face_%d", info.curSummonFace))
                                          : none);
}

// A side that no longer burns is drawn as it was, so that only one ever looks burned.
void CDragonSummonUI::showBurnedFace(std::uint32_t face) {
    // Must come before the member is overwritten, as that is the only record of the side to
    // restore. While the same side burns, the test fails and just the burned look is set again.
    if (face != m_shownBurnedFace) setFaceLook(this, m_shownBurnedFace, FaceLook::Normal);
    m_shownBurnedFace = face;
    setFaceLook(this, face, FaceLook::Burned);
    setBigPicture(this, kBurningPicture, face);
}

void CDragonSummonUI::SetQishibangDetail() {
    const std::vector<qiShiBang>& ranking = g_pDragonMain->myInfo().summonRank;
    for (std::size_t line = 0; line < kRankLines; ++line) {
        Node* label = widget(this, kFirstRankLine + static_cast<int>(line));
        if (line >= ranking.size()) {
            setText(label, " ");
            continue;
        }
        setText(label, formatKey("dragon_summon_rank", line + 1, ranking[line].name, ranking[line].value));
        // Only filled lines among the first three are moved; the others keep the x that the layout
        // gives them.
        if (line < kLeftRankLines) label->setPositionX(kLeftRankColumn);
    }
}

// Stores the order under the player's own name and redraws it at once, instead of leaving that to
// the next update.
void CDragonSummonUI::refleshDragonCtl() {
    g_pDragonMain->data().setCurDragonSummonInfo(g_pMyInfo->name, m_chosenFace);
    showOrder();
}

// Goes over all four directions, so that the earlier choice loses its check and its look in the
// same pass. Tapping the chosen box again leaves it checked.
void CDragonSummonUI::SetMenuItemType(std::uint32_t chosenFace) {
    for (std::uint32_t face = kEast; face <= kNorth; ++face) {
        widget<CCheckBox>(this, tagOfFace(kEastBox, face))->SetCheck(face == chosenFace);
        setFaceLook(this, face, face == chosenFace ? FaceLook::Chosen : FaceLook::Normal);
    }
}

void CDragonSummonUI::OnChecked(std::uint32_t face) {
    m_chosenFace = face;
    SetMenuItemType(face);
}

// The tests run in order and the first that fails decides the tip: a player without coins is
// offered the purchase even when not in the centre ring. The request goes out only with a
// direction chosen, at least one coin and the centre ring held.
void CDragonSummonUI::OnBtnConfirmAttackClicked() const {
    const MyDragonInfo& me = g_pDragonMain->myInfo();
    if (m_chosenFace == kNoFace) {
        showTip("dragon_summon_tip5");
    } else if (me.dragonCoins == 0) {
        showTip("buy_dragoncoin_tip");
        g_pDragonMain->initBuyDragonCoinUI();
    } else if (me.ring == kCentreRing) {
        sendWithCircle(summonOrderRequest(m_chosenFace));
    } else {
        showTip("champion_team_tip");
    }
}

void CDragonSummonUI::OnBtnRuleDescribeClicked() {
    m_rulesDialog = openRules(RuleType::DragonSummon);
}

void CDragonSummonUI::OnBtnCloseClicked() {
    g_pDragonMain->removeSummonUI();
}

}  // namespace kavo
