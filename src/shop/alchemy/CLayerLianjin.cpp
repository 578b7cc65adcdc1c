/*
 * Takes the player through one alchemy as a round trip with the server. A state reply fills in the
 * costs and yields and shows the tiers. Choosing a tier checks it against that state and swaps the
 * tiers for a pointer sweeping over a bar, and stopping the pointer sends the tier with a grade
 * taken from its position. The result fades the bar out and then opens the yield dialog, whose
 * button requests the state again, and that reply brings the tiers back. m_state and m_curTier
 * carry the data from one step to the next.
 */
#include "shop/alchemy/CLayerLianjin.h"

#include <utility>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "shop/alchemy/CLayerLianjinDlg.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum GuideStepNumber { kPickTierStep = 3, kStopPointerStep = 4 };

constexpr std::string_view kResultEffect = "lianjin_eft";
// Both ends share one y, so the sweep is level and only x matters for the grade. The way is 320
// long and takes kSweepSeconds, which puts the pointer at x 239.5 after 0.35 s.
constexpr Point kPointerStart{79.5f, 516.5f};
constexpr Point kPointerEnd{399.5f, 516.5f};
constexpr float kSweepSeconds = 0.7f;

Ref<Action> lingerAndFade() {
    return act::sequence({act::delay(1), act::fadeOut(0.5f)});
}

}  // namespace

bool CLayerLianjin::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "lianjin/lianjin.xml", .animLayer = "LayerLianjin", .menuZ = 10});
    setTextKey(this, kTitle, "lianjintag");
    widget(this, kStatusLine)->setColor(kGold);
    bindCloseButton(this, kBackButton);
    bindButton(this, kStopButton, [this] { OnBtnLianjin(); });
    for (int tier = 1; tier <= kAlchemyTiers; ++tier) buildTier(tier);
    showTimingGame(false);

    // They play from the start, and show with the first state reply.
    const auto loopGlow = [this](std::string_view name, Point at) {
        CEffect* glow = addEffect(name, {.at = at, .additive = true});
        glow->play(name, CAnim::kLoop);
        return glow;
    };
    m_idleEffect = loopGlow("lianjinnormal_eft", {0, 800});
    m_circleEffect = loopGlow("lianjinfazhen_eft", {0, 815});
    m_resultEffect = addEffect(kResultEffect, {.at = {0, 800}, .z = 10});
    addTitleEffect();

    sendRequest(msg::AlchemyState);
    guideTo(kPickTierStep, tierTag(1, kTierButton), "lead_get_money3");
    return true;
}

// The tier is captured by value, so one handler serves all the buttons. Tags come from tierTag:
// the cost of tier 3 is 10 * 3 + 3 = 33. Part numbers must stay below 10, or the tags of one tier
// would run into those of the next.
void CLayerLianjin::buildTier(int tier) {
    bindButton(this, tierTag(tier, kTierButton), [this, tier] { OnBtnLianjinClick(tier); });
    for (const TierPart part : {kTierCost, kTierGold}) {
        Label* figure = widget<Label>(this, tierTag(tier, part));
        figure->setDimensions({60, 0});
        figure->setHorizontalAlignment(TextAlignment::Right);
    }
    widget(this, tierTag(tier, kTierGold))->setColor(kGold);
}

// The status line and the two looping effects come and go with the tiers. The result effect does
// not; onState hides it.
void CLayerLianjin::showTiers(bool visible) {
    showWidget(this, kStatusLine, visible);
    m_idleEffect->setVisible(visible);
    m_circleEffect->setVisible(visible);
    for (int tier = 1; tier <= kAlchemyTiers; ++tier) {
        for (int part = 0; part < kTierPartCount; ++part) showWidget(this, tierTag(tier, part), visible);
    }
}

void CLayerLianjin::showTimingGame(bool visible) {
    for (const Tag tag : {kBar, kPointer, kStopButton}) showWidget(this, tag, visible);
}

// The button is the step's target; the step has no highlight of its own.
void CLayerLianjin::guideTo(int step, int buttonTag, std::string_view textKey) {
    // The step on show is ended before the next is declared. The button's rectangle is measured at
    // this moment, so the button has to be in its place by now.
    guides().finish(kGuideAlchemy);
    guides().declare(kGuideAlchemy, step, GetNodeRect(widget(this, buttonTag)), {}, {}, getStringByName(textKey));
    guides().next(kGuideAlchemy, step);
}

void CLayerLianjin::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() == msg::AlchemyState) onState(readAlchemyState(packet));
    if (packet.id() == msg::Alchemy) onResult(readAlchemyReply(packet));
}

void CLayerLianjin::onState(const AlchemyState& state) {
    // Kept because OnBtnLianjinClick later checks the chosen tier against it, without asking the
    // server first.
    m_state = state;
    m_resultEffect->setVisible(false);
    setTextKey(this, kStatusLine, "lianjin1");
    for (int tier = 1; tier <= kAlchemyTiers; ++tier) {
        setNumberText(this, tierTag(tier, kTierCost), state.tier(tier).cost);
        setText(this, tierTag(tier, kTierGold), formatKey("middlemoney", state.tier(tier).gold / kAlchemyGoldUnit));
    }
    showTiers(true);
}

void CLayerLianjin::OnBtnLianjinClick(int tier) {
    m_curTier = tier;
    // The obstacle is the text key of a tip, and an empty one means that the tier can be used.
    // With an obstacle the tiers stay on screen and no sweep starts.
    const std::string_view obstacle = alchemyObstacle(m_state, tier, g_pMyInfo->vipLevel, g_pMyInfo->crystals);
    if (!obstacle.empty()) return showTip(obstacle);

    showTiers(false);
    showTimingGame(true);
    // An earlier result has faded the bar and the pointer out, so another round has to make both
    // opaque again.
    widget(this, kBar)->setOpacity(255);
    Node* pointer = widget(this, kPointer);
    // A sweep or fade left from before would otherwise run along with the new sweep.
    pointer->stopAllActions();
    pointer->setOpacity(255);
    pointer->setPosition(kPointerStart);
    pointer->runAction(act::repeatForever(
        act::sequence({act::moveTo(kSweepSeconds, kPointerEnd), act::moveTo(kSweepSeconds, kPointerStart)})));
    guideTo(kStopPointerStep, kStopButton, "lead_get_money4");
}

void CLayerLianjin::OnBtnLianjin() {
    Node* pointer = widget(this, kPointer);
    // Stopped before the position is read, so the grade belongs to the spot where the player sees
    // the pointer rest.
    pointer->stopAllActions();
    guides().finish(kGuideAlchemy);
    sendWithCircle(alchemyRequest(m_curTier, gradeAtPointer(pointer->getPosition().x)));
}

// Without a yield the timing game is put away and the state requested, whose reply shows the tiers
// again. With one, the bar's fade leads on to the dialog.
void CLayerLianjin::onResult(const std::optional<AlchemyYield>& yield) {
    circlescene::hidecircle();
    if (!yield) {
        showTimingGame(false);
        sendRequest(msg::AlchemyState);
        return;
    }

    // Runs only when the fade is over, long after the parameter is gone, hence the copy of the
    // yield. A dialog that the player has closed no longer locks, and then there is nothing to
    // remove.
    const auto showYield = [this, yield = *yield] {
        if (const Ref<LayerDlg> shown = std::exchange(m_yieldDialog, nullptr).lock()) shown->removeFromParent();
        m_yieldDialog = openModal(this, CLayerLianjinDlg::create(yield.grade, yield.goldGained), {.z = 100});
    };
    // This also drops a dialog that still waits at the end of an earlier fade, because the call
    // that opens it is part of the bar's sequence.
    for (const int tag : {kBar, kPointer}) widget(this, tag)->stopAllActions();
    // Only the bar's sequence opens the dialog. The pointer fades beside it for the same 1.5 s, so
    // both are gone when the dialog comes.
    widget(this, kBar)->runAction(act::sequence({lingerAndFade(), act::call(showYield)}));
    widget(this, kPointer)->runAction(lingerAndFade());
    hideWidget(this, kStopButton);
    m_resultEffect->setVisible(true);
    m_resultEffect->play(kResultEffect, CAnim::kAsAuthored);
}

}  // namespace kavo
