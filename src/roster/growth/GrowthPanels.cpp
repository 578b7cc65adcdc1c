/*
 * Runs the two growth panels from a small state: the mode, the pick in progress, the target's uid
 * and the material uids. User actions change that state and then call `show()`, which redraws the
 * whole panel from it. A pick hides the panel until `endPick()` takes over the choice. The start
 * buttons send a request, and the replies come back through the `on...Reply` methods, which reset
 * the state first and animate the bars afterwards, since a redraw stops the level and evolution
 * bars and sets their width anew.
 */
#include "roster/growth/GrowthPanels.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/RosterMessages.h"
#include "roster/detail/HeroStatistics.h"
#include "roster/growth/AutoSelect.h"
#include "roster/growth/GrowthMessages.h"
#include "roster/growth/LevelUpGuide.h"
#include "roster/list/HeroCard.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag {
    kLevelUpRulesButton = 100700,
    kEvolutionRulesButton = 100701,
    kTargetRing = 107001,
    kTargetQuality = 107002,
    kTargetPlaceholder = 107003,
    kFirstMaterialRing = 107101,
    kFirstMaterialPlaceholder = 107301,
    kFirstLevelUpLabel = 107400,
    kLevelLabel = 107401,
    kLevelCapLabel = 107402,
    kCostLabel = 107404,
    kGainLabel = 107405,
    kLastLevelUpLabel = 107406,
    kLevelUpButton = 107501,
    kEvolutionFrame = 108000,
    kEvolutionInnerFrame = 108001,
    kCurrentQuality = 108100,
    kNextQuality = 108200,
    kStrengthCaption = 108300,
    kCurrentStrength = 108301,
    kEvolvedStrength = 108302,
    kEvolveButton = 108400,
};

// Bars are sized through their horizontal scale, so this is the scale of a full bar, and widths
// below are scales too.
constexpr unsigned kFullBar = 202;
constexpr Point kBarLeftEnd{24, 260};
constexpr Color kEvolvedGreen{117, 255, 42};

Ref<Action> moveBar(float seconds, float width) {
    return act::scaleTo(seconds, width, 1);
}

// With 200 experience needed and 50 gathered, the bar gets 202 * 0.25 = 50.5. Progress stops at 1,
// so the bar can't outgrow its frame.
float evolutionFill(const ObjectUnitInfo& target, double evolveExp) {
    return kFullBar * evolutionProgress(target.base.unitId, evolveExp);
}

std::uint32_t strengthOf(const UnitInfoBase& unit) {
    return 2 * grownPower(unit, unit);
}

// How one refused evolution is shown: the tip to display, and whether the panel then starts afresh
// without target and materials.
struct Refusal {
    EvolveReply::Result result;
    std::string_view tipKey;
    bool resetsPanel;
};

// The first five drop the whole selection. The last three keep it, so the player can exchange the
// materials and try again.
constexpr Refusal kEvolveRefusals[]{
    {EvolveReply::kNoTarget, "Souls_Evo_fail", true},
    {EvolveReply::kNoMaterial, "Souls_Evo_fail", true},
    {EvolveReply::kFailed, "Souls_Evo_fail", true},
    {EvolveReply::kCannotEvolve, "Souls_Evo_fail_1", true},
    {EvolveReply::kWrongMaterial, "Souls_Evo_fail_2", true},
    {EvolveReply::kMaterialInTeam, "Souls_Evo_fail_3", false},
    {EvolveReply::kMaterialIsPartner, "Souls_Evo_fail_4", false},
    {EvolveReply::kNothingToFeed, "Souls_Evo_fail_5", false},
};

}  // namespace

// The bars are made through `m_stage`, so it has to be declared before them in the class: members
// are initialized in the order of declaration, not in the order of this list.
GrowthPanels::GrowthPanels(ILayer& screen)
    : m_screen(screen),
      m_stage(screen, {{120, 360}, kFirstMaterialRing, kFirstMaterialPlaceholder}),
      m_projectionBar(m_stage.addBar("knight/team/main_exp_green.png", kBarLeftEnd)),
      m_levelBar(m_stage.addBar("etc/main_exp_yellow.png", kBarLeftEnd)),
      m_evolutionBar(m_stage.addBar("etc/main_exp_yellow.png", kBarLeftEnd)),
      m_levelUpEffects{screen.addReplayEffect("lingquchenggong_eft", {.at = {220, 470}, .z = 999}),
                       screen.addReplayEffect("upgradesuccess_eft", {.at = {10, 780}, .z = 999})} {
    // These callbacks hold `this`, so the object must stay at its address for as long as the
    // screen can fire the buttons.
    bindButton(screen, kAutoSelectButton, [this] { OnBtnAutoSelectClicked(); });
    bindButton(screen, kLevelUpButton, [this] { OnBtnStartShengjiClicked(); });
    bindButton(screen, kEvolveButton, [this] { OnBtnStartJinhuaClicked(); });
    bindButton(screen, kLevelUpRulesButton, [] { OnBtnUpRuleClicked(); });
    bindButton(screen, kEvolutionRulesButton, [] { OnBtnEvoRuleClicked(); });
    SetSelectSoulAction(widget(screen, kTargetRing));
    for (const Tag tag : {kCurrentQuality, kNextQuality}) widget(screen, tag)->setScale(0.5f);
    show();
}

// Null in two cases: no target is chosen (uid 0), or the roster has no record for the uid. Callers
// have to handle both.
const ObjectUnitInfo* GrowthPanels::targetUnit() const {
    return m_target == 0 ? nullptr : g_pMyInfo->GetObjectUnitInfoByid(m_target);
}

void GrowthPanels::open(GrowthMode mode) {
    m_mode = mode;
    m_pick = GrowthPick::None;
    m_target = 0;
    m_materials.clear();
    // `show()` leaves the width of this bar alone, so it must be emptied here, or the projection
    // for the previous target would remain.
    setBarWidth(m_projectionBar, 0);
    show();
}

void GrowthPanels::beginTargetPick() {
    m_pick = m_mode == GrowthMode::LevelUp ? GrowthPick::LevelUpTarget : GrowthPick::EvolutionTarget;
    // With a pick in progress `isShown()` is false for both modes, so this call hides the panel's
    // widgets.
    show();
}

void GrowthPanels::beginMaterialPick() {
    m_pick = m_mode == GrowthMode::LevelUp ? GrowthPick::LevelUpMaterials : GrowthPick::EvolutionMaterials;
    show();
}

void GrowthPanels::endPick(const std::vector<std::uint32_t>& picks) {
    // Has to be worked out before the next line clears `m_pick`.
    const bool forTarget = m_pick == GrowthPick::LevelUpTarget || m_pick == GrowthPick::EvolutionTarget;
    m_pick = GrowthPick::None;
    if (!picks.empty() && !forTarget) {
        // The new picks replace the former materials as a whole; they are not added to them.
        m_materials = picks;
    } else if (!picks.empty() && picks.front() != m_target) {
        m_target = picks.front();
        m_materials.clear();
        setBarWidth(m_projectionBar, 0);
    }
    show();
}

// Hides or empties first and fills afterwards: the quality pictures and the two yellow bars start
// from nothing, and the calls at the end bring back what the mode and the target have to show.
// Both flags are false during a pick, and then the target counts as absent too.
void GrowthPanels::show() {
    const bool levelUp = isShown(GrowthMode::LevelUp);
    const bool evolution = isShown(GrowthMode::Evolution);
    for (int tag = kFirstLevelUpLabel; tag <= kLastLevelUpLabel; ++tag) showWidget(m_screen, tag, levelUp);
    for (const Tag tag : {kLevelUpRulesButton, kLevelUpButton}) showWidget(m_screen, tag, levelUp);
    for (const Tag tag : {kEvolutionRulesButton, kEvolutionFrame, kEvolutionInnerFrame, kStrengthCaption,
                          kCurrentStrength, kEvolvedStrength, kEvolveButton}) {
        showWidget(m_screen, tag, evolution);
    }
    for (const Tag tag : {kTargetQuality, kCurrentQuality, kNextQuality}) hideWidget(m_screen, tag);
    for (Node* bar : {m_levelBar, m_evolutionBar}) setBarWidth(bar, 0);
    // It keeps its width while a pick hides it, and moves on from there.
    m_projectionBar->setVisible(levelUp || evolution);

    const ObjectUnitInfo* target = levelUp || evolution ? targetUnit() : nullptr;
    showTargetAndSlots(levelUp || evolution, target);
    if (levelUp) showLevelUp(target);
    if (evolution) showEvolution(target);
}

// Without a target the material and auto-select buttons are disabled, and the ring and placeholder
// of the target's place invite a choice. Both start buttons also need at least one material.
void GrowthPanels::showTargetAndSlots(bool shown, const ObjectUnitInfo* target) {
    const auto showButton = [this, shown](int tag, bool enabled) {
        auto* button = widget<MenuItem>(m_screen, tag);
        button->setVisible(shown);
        button->setEnabled(enabled);
    };
    showButton(kTargetButton, true);
    showButton(kAutoSelectButton, target != nullptr);
    for (int slot = 0; slot < int{kMaterialSlots}; ++slot) showButton(kFirstMaterialButton + slot, target != nullptr);
    // Sets just the enabled state of both buttons; `show()` has already decided which of them is
    // visible.
    for (const Tag tag : {kLevelUpButton, kEvolveButton}) {
        widget<MenuItem>(m_screen, tag)->setEnabled(target && !m_materials.empty());
    }
    for (const Tag tag : {kTargetRing, kTargetPlaceholder}) showWidget(m_screen, tag, shown && !target);

    using enum GrowthStage::Slots;
    m_stage.showSlots(!shown ? Hidden : target ? Open : Locked, ownedUnits(m_materials));
    m_stage.showFigure(target);
    const UnitInfo* row = target ? GetUnitInfoByid(target->base.unitId) : nullptr;
    if (row) m_stage.showQuality(kTargetQuality, row->base.quality);
}

void GrowthPanels::showLevelUp(const ObjectUnitInfo* target) {
    // If the unit table lacks the kind of a single material, the entire preview falls back to zero
    // gain and zero cost.
    const LevelUpPreview preview = previewLevelUp(ownedUnits(m_materials), shareOfListPanel).value_or(LevelUpPreview{});
    // Kept for `onLevelledUp()`, which animates this amount once the server has agreed.
    m_projectedGain = preview.gain;
    m_stage.showValue(kGainLabel, preview.gain);
    m_stage.showValue(kCostLabel, preview.goldCost);
    m_stage.showValue(kLevelLabel, target ? levelOf(*target) : 0);
    m_stage.showValue(kLevelCapLabel, target ? target->base.level : 0);
    if (!target) return;
    setBarWidth(m_levelBar, levelFill(*target, kFullBar));
    // Overwrites the plain level set above with the step from the old level to the new one.
    if (!m_materials.empty()) m_stage.showLevelGain(kLevelLabel, *target, preview.gain, target->base.quality);
}

void GrowthPanels::showEvolution(const ObjectUnitInfo* target) {
    const UnitInfo* row = target ? GetUnitInfoByid(target->base.unitId) : nullptr;
    // A kind without a successor in the table leaves this null, and the evolved strength then
    // reads 0.
    const UnitInfo* evolved = row ? GetUnitInfoByid(row->evolvesInto) : nullptr;
    m_stage.showValue(kCurrentStrength, target ? strengthOf(target->base) : 0);
    m_stage.showValue(kEvolvedStrength, evolved ? strengthOf(evolved->base) : 0, kEvolvedGreen);
    if (!row) return;

    m_stage.showQuality(kCurrentQuality, row->base.quality);
    // For the highest quality the sum goes one too far, and `showQuality()` clamps it back.
    m_stage.showQuality(kNextQuality, row->base.quality + 1U);
    const double gathered = target->evolveExp;
    setBarWidth(m_evolutionBar, evolutionFill(*target, gathered));
    if (m_materials.empty()) return;
    const std::uint32_t value = evolutionValue(*target, ownedUnits(m_materials));
    m_projectionBar->stopAllActions();
    // The yellow bar shows what is gathered, this one what the materials would add. With 200
    // needed, 50 gathered and materials worth 30, yellow stands at 50.5 while this bar moves to
    // 202 * 0.4 = 80.8.
    m_projectionBar->runAction(moveBar(0.3f, evolutionFill(*target, gathered + value)));
}

void GrowthPanels::OnBtnAutoSelectClicked() {
    // Replaces materials that were picked by hand.
    m_materials = m_mode == GrowthMode::LevelUp ? AutoSelectLv(m_target) : AutoSelectByQuality(m_target);
    show();
    advanceLevelUpGuide(7, GetNodeRect(widget(m_screen, kLevelUpButton)), "btn_lead_leavel_4");
}

void GrowthPanels::OnBtnStartJinhuaClicked() {
    sendWithCircle(evolveRequest(m_target, m_materials));
}

void GrowthPanels::OnBtnUpRuleClicked() {
    openRules(RuleType::SoulLevelUp);
}

void GrowthPanels::OnBtnEvoRuleClicked() {
    openRules(RuleType::SoulEvolution);
}

void GrowthPanels::OnBtnStartShengjiClicked() {
    guides().finish(kGuideHeroLevelUp);
    // Lets `onLevelUpReply()` accept the answer to this request.
    m_levelUpSent = true;
    sendWithCircle(levelUpRequest(m_target, m_materials));
}

// The main state has already stored the gold, or told the player of the refusal.
void GrowthPanels::onLevelUpReply(Packet& packet) {
    // Clears the flag while testing it, so one request admits one reply. A level-up reply that
    // this panel did not ask for is dropped before it is read.
    if (!std::exchange(m_levelUpSent, false)) return;
    const LevelUpReply reply = readLevelUpReply(packet);
    switch (reply.result) {
        case LevelUpReply::kDone: return onLevelledUp(reply.uid);
        // The local record may no longer match the server's, so the target is requested again.
        case LevelUpReply::kFailed: g_pNetMsgHandler->SendMsg(unitUpdateRequest(m_target)); break;
        case LevelUpReply::kAtLevelCap: setBarWidth(m_levelBar, 0); break;
        default: break;
    }
}

void GrowthPanels::onLevelledUp(std::uint32_t levelledUid) {
    sendRequest(msg::Money);
    g_pNetMsgHandler->SendMsg(unitUpdateRequest(m_target));

    // As the preview promised it, even when the materials have already left the roster.
    const std::uint32_t gain = m_projectedGain;
    // Needs the uids, so it must come before `showResult()`, which empties `m_materials`.
    removeUnits(m_materials);
    // A uid of 0 in the reply keeps the present target.
    if (levelledUid != 0) m_target = levelledUid;
    // The redraw in here previews an empty material list and thereby sets `m_projectedGain` to 0,
    // which is why the gain was copied beforehand.
    showResult();
    if (const ObjectUnitInfo* target = targetUnit()) showLevelsGained(*target, withExpGained(*target, gain));

    guides().declare(kGuideHeroLevelUp, 8, {}, "yd_cc8");
    guides().nextWithCover(kGuideHeroLevelUp, 8);
    guides().sendState(kGuideHeroLevelUp);
    if (CLayerMain* frame = mainFrame()) frame->startsecondlead();
}

void GrowthPanels::showResult() {
    // Clearing comes first so that the redraw shows empty slots. The win animation comes last,
    // because the redraw may replace the figure that plays it.
    m_materials.clear();
    show();
    m_stage.playWin();
}

void GrowthPanels::showLevelsGained(const ObjectUnitInfo& before, const ObjectUnitInfo& after) {
    m_stage.showValue(kLevelLabel, levelOf(after));
    const float finalWidth = levelFill(after, kFullBar);
    // Unsigned, so `after` must not be below `before`. `withExpGained()` ensures this, as it can't
    // lower the experience.
    const std::uint32_t levels = levelOf(after) - levelOf(before);
    if (levels == 0) {
        // Starts from the width that the redraw has just given the bar.
        m_levelBar->runAction(moveBar(0.5f, finalWidth));
        return;
    }
    for (CEffect* effect : m_levelUpEffects) effect->showOnce();
    // Each pass starts empty, the first one too.
    const Ref<Action> onePass = act::sequence({moveBar(0, 0), moveBar(0.4f, kFullBar)});
    // From level 5 to 7 the bar fills twice, 0.4 seconds each time, then drops to 0 and moves
    // quickly to its place within level 7.
    m_levelBar->runAction(
        act::sequence({act::repeat(onePass, static_cast<int>(levels)), moveBar(0, 0), moveBar(0.05f, finalWidth)}));
}

// The preview knows nothing of the level cap, so the level that it promised may have been too high.
void GrowthPanels::onUnitUpdated() {
    const ObjectUnitInfo* target = targetUnit();
    // While materials are chosen, the label holds the preview of the gain and must not be
    // overwritten.
    if (target && m_materials.empty()) m_stage.showValue(kLevelLabel, levelOf(*target));
}

void GrowthPanels::onEvolveReply(Packet& packet) {
    // A reply that arrives during a pick or in the other mode is ignored.
    if (!isShown(GrowthMode::Evolution)) return;
    const EvolveReply reply = readEvolveReply(packet);
    if (reply.result == EvolveReply::kDone) {
        if (reply.outcome == EvolveReply::kGrew) onGrown(reply.evolveExp);
        if (reply.outcome == EvolveReply::kEvolved) onEvolved(reply.newUnitId);
        return;
    }
    for (const Refusal& refusal : kEvolveRefusals) {
        if (refusal.result != reply.result) continue;
        circlescene::hidecircle();
        showTip(refusal.tipKey);
        // Reopening in the same mode clears the target and materials.
        if (refusal.resetsPanel) open(m_mode);
    }
}

void GrowthPanels::onGrown(std::uint32_t evolveExp) {
    circlescene::hidecircle();
    // Read before `showResult()`, whose redraw sets the bar anew. Putting the old width back
    // afterwards lets the bar grow visibly from there to the new total.
    const float widthBefore = m_evolutionBar->getScaleX();
    showResult();
    if (const ObjectUnitInfo* target = targetUnit()) {
        setBarWidth(m_evolutionBar, widthBefore);
        m_evolutionBar->runAction(moveBar(0.5f, evolutionFill(*target, evolveExp)));
    }
}

void GrowthPanels::onEvolved(std::uint32_t newUnitId) {
    circlescene::hidecircle();
    sendRequest(msg::UnitList);
    // The old target has become another unit, so the panel starts afresh while the new list is on
    // its way.
    open(m_mode);

    const UnitInfo* row = GetUnitInfoByid(newUnitId);
    CStateMain* state = mainState();
    if (!row || !state) return;
    // A detail view that is already open is left as it is.
    if (!state->hasDetail() && state->createDetail(DetailMode::Evolved)) {
        state->setDetail(row->base);
        state->show();
    }
    if (row->base.quality == kQualityA) state->playEvoEffect(2);
    if (row->base.quality == kQualityS) state->playEvoEffect(1);
}

}  // namespace kavo
