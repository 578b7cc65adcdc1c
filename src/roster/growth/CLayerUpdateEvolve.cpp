/*
 * Levels up one target war soul by feeding it others. The target and the materials come from the
 * picker or the automatic choice, and show redraws slots, levels, preview and start button from
 * those two members after a change. A level-up takes two messages: the reply to the request, then
 * a unit update that makes the new record available, and m_request tracks which is awaited. The
 * target is held as a copy, so Finish can compare the old record with the new one and animate the
 * bar between them.
 */
#include "roster/growth/CLayerUpdateEvolve.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/RosterMessages.h"
#include "roster/growth/AutoSelect.h"
#include "roster/growth/CLayerEvolve.h"
#include "roster/growth/GrowthMessages.h"
#include "roster/list/CLayerSoulList.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 73000,
    kTargetButton = 73001,
    kStartButton = 73003,
    kCostLabel = 73060,
    kGainLabel = 73061,
    kFirstSlotFrame = 73071,
    kFirstSlotButton = 73103,
    kLevelCapSign = 73120,
    kTargetQuality = 73160,
    kFirstSlotPicture = 73161,
    kLevelCapLabel = 73180,
    kLevelLabel = 73181,
    kRulesButton = 73700,
    kAutoButton = 73701,
    kEmptyTargetMarker = 73911,
    kTitle = 196654,
};

// Bar fill is measured in points of horizontal scale, and animation time follows the distance: a
// full bar of 117 points takes 0.585 seconds.
constexpr unsigned kFullBar = 117;
constexpr float kBarSecondsPerPoint = 0.005f;

struct Celebration {
    std::string_view soundFile;
    std::array<std::string_view, 2> effects;
};

// By SuccessGrade.
constexpr Celebration kCelebrations[]{
    {sound::kSuccess, {"putong1_eft", "chenggong1_eft"}},
    {"music/dachenggong.mp3", {"kunnan1_eft", "dachenggong1_eft"}},
    {"music/chaochenggong.mp3", {"lingquchenggong_eft", "chaochenggong1_eft"}},
};

// The first step has no duration and just sets the starting scale. Going from 40 to 117 then takes
// 77 x 0.005 = 0.385 seconds.
Ref<Action> fillBar(float from, float to) {
    return act::sequence({act::scaleTo(0, from, 1), act::scaleTo(std::abs(to - from) * kBarSecondsPerPoint, to, 1)});
}

// The page's steps point at a control to tap, so that their text keeps to the top of the screen.
void pointGuideAt(int step, Rect control, std::string_view textKey) {
    guides().declare(kGuideHeroLevelUp, step, control, {}, {}, getStringByName(textKey));
    guides().next(kGuideHeroLevelUp, step);
}

// A guide keeps the player from feeding the best war soul to another one.
std::uint32_t unitToSpare() {
    const std::vector<ObjectUnitInfo>& units = g_pMyInfo->units;
    // Returns 0 when no guide is running or the roster is empty, so the picker is then given no id
    // to leave out.
    return guides().isRunning() && !units.empty() ? std::ranges::min(units, objcomparebyexp).uid : 0;
}

}  // namespace

bool CLayerUpdateEvolve::init() {
    buildScreen(
        {.file = "knight/evolve/updateevolve.xml", .animLayer = "LayerUpdateEvolve", .tagBase = kTagBase, .menuZ = 2});
    addTitleEffect();
    setTextKey(this, kTitle, "teamzhanhunshengji");
    // The stage has to exist before the bars are added and before show uses it.
    m_stage.emplace(*this, GrowthStage::Setup{{120, 340}, kFirstSlotFrame, kFirstSlotPicture});
    m_previewBar = m_stage->addBar("knight/team/main_exp_blue.png", GetScreenPos(106, 527, 1, 6));
    m_expBar = m_stage->addBar("etc/main_exp_yellow.png", GetScreenPos(104, 537, 1, 6));
    // Stores the effects flat, two for each celebration in table order, which is the layout
    // showchenggongeft relies on.
    auto effect = m_resultEffects.begin();
    for (const Celebration& celebration : kCelebrations) {
        for (const std::string_view name : celebration.effects) {
            *effect++ = addReplayEffect(name, {.at = {240, 530}, .z = 21});
        }
    }

    bindButton(this, kTargetButton, [this] { OnBtnLeftClick(); });
    for (int slot = 0; slot < int{kMaterialSlots}; ++slot) {
        bindButton(this, kFirstSlotButton + slot, [this] { OnBtnRightClick(); });
    }
    bindButton(this, kAutoButton, [this] { OnBtnAutoClick(); });
    bindButton(this, kStartButton, [this] { OnBtnStartClick(); });
    bindButton(this, kRulesButton, [] { openRules(RuleType::SoulLevelUp); });
    hideWidget(this, kTargetQuality);
    show();
    pointGuideAt(2, {76, 403, 86, 86}, "yd_pt4");
    return true;
}

void CLayerUpdateEvolve::OnBtnLeftClick() {
    hideWidget(this, kRulesButton);
    // Set before openPicker, which reads it to decide whether the target goes into the shared
    // selection.
    m_pickingTarget = true;
    openPicker(0, kOnePick, PickRules::GrowthTarget, 2);
}

void CLayerUpdateEvolve::OnBtnRightClick() {
    hideWidget(this, kRulesButton);
    // Old materials are dropped even when there is no target yet and the picker stays closed.
    g_vecSeluid.clear();
    m_materials.clear();
    if (!m_target) return;
    m_pickingTarget = false;
    openPicker(unitToSpare(), kMaterialSlots, PickRules::Materials, 3);
}

void CLayerUpdateEvolve::OnBtnAutoClick() {
    if (!m_target) return;
    m_materials.clear();
    m_pickingTarget = false;
    // Those picked by hand are still in the chosen ids, so the choice passes them over.
    std::vector<std::uint32_t> materials = AutoSelectLv(m_target->uid);
    // With nothing to choose automatically, the player gets the picker instead.
    if (materials.empty()) return OnBtnRightClick();
    setMaterials(std::move(materials));
}

void CLayerUpdateEvolve::OnBtnStartClick() {
    // A request waits until the bar has come to rest, so the animation of one level-up does not
    // run into the next.
    if (!m_target || m_expBar->numberOfRunningActions() != 0) return;
    // Without this mark PaserMsg ignores the reply.
    m_request = Request::Sent;
    sendWithCircle(levelUpRequest(m_target->uid, m_materials));
}

void CLayerUpdateEvolve::openPicker(std::uint32_t excludedUid, unsigned maxPicks, PickRules rules, int z) {
    if (m_picker) return;
    showMenus(false);
    guides().finish(kGuideHeroLevelUp);
    m_picker = addChild(CLayerSoulList::create(excludedUid), z);
    // Only now, because making the list empties it.
    if (!m_pickingTarget) g_vecSeluid = {m_target->uid};
    m_picker->setParameter(maxPicks, rules);
    m_picker->setOwener(this);
}

void CLayerUpdateEvolve::showMenus(bool visible) {
    menu()->setVisible(visible);
    // The page may sit under another parent than the growth frame; the cast then gives null and
    // just its own menu changes.
    if (auto* container = dynamic_cast<CLayerEvolve*>(getParent())) container->ShowMenu(visible);
}

// An empty pick means different things: for materials it clears the slots, while for the target it
// keeps the earlier one and merely redraws.
void CLayerUpdateEvolve::refreshlayer() {
    std::vector<std::uint32_t> picks = closeSoulPicker(m_picker);
    refreshAnimLayer();
    showMenus(true);
    if (!m_pickingTarget) {
        setMaterials(std::move(picks));
    } else if (!picks.empty()) {
        setTarget(picks.front());
    } else {
        show();
    }
}

void CLayerUpdateEvolve::setTarget(std::uint32_t uid) {
    const ObjectUnitInfo* unit = g_pMyInfo->GetObjectUnitInfoByid(uid);
    if (!unit) return;
    // A copy, not a pointer into the roster, so it still holds the old level and experience when
    // the update arrives.
    m_target = *unit;
    // Fed to itself, the target would lose its record with the materials after the reply.
    std::erase(m_materials, uid);

    widget(this, kTargetButton)->setOpacity(0);
    hideWidget(this, kEmptyTargetMarker);
    m_stage->showFigure(unit);
    m_stage->showQuality(kTargetQuality, unit->base.quality);
    // Sets the bar at once, as a newly chosen target has no earlier fill to animate from.
    setBarWidth(m_expBar, levelFill(*unit, kFullBar));
    show();
    pointGuideAt(5, {251, 460, 98, 103}, "yd_pt6");
}

void CLayerUpdateEvolve::setMaterials(std::vector<std::uint32_t> materials) {
    m_materials = std::move(materials);
    show();
    pointGuideAt(8, GetNodeRect(widget(this, kStartButton)), "yd_cc7");
}

void CLayerUpdateEvolve::show() {
    m_stage->showSlots(m_target ? GrowthStage::Slots::Open : GrowthStage::Slots::Waiting, ownedUnits(m_materials));
    m_stage->showValue(kLevelLabel, m_target ? levelOf(*m_target) : 0);
    m_stage->showValue(kLevelCapLabel, m_target ? m_target->base.level : 0);
    SetProgress();

    // A target of level 30 with a cap of 30 shows the cap sign and no start button. Below the cap
    // the button is visible, but stays disabled until there are materials.
    const bool atCap = m_target && levelOf(*m_target) >= m_target->base.level;
    showWidget(this, kRulesButton);
    showWidget(this, kLevelCapSign, atCap);
    auto* start = widget<MenuItem>(this, kStartButton);
    start->setVisible(!atCap);
    start->setEnabled(!atCap && !m_materials.empty());
}

// Also with no materials, so that the labels never show the gain and cost of materials that have left their slots.
void CLayerUpdateEvolve::SetProgress() {
    const std::optional<LevelUpPreview> preview = previewLevelUp(ownedUnits(m_materials));
    if (!preview) return;
    // Kept for Finish, since the celebration plays after the materials are gone and the grade
    // could no longer be worked out from them.
    m_grade = preview->grade;
    m_stage->showValue(kGainLabel, preview->gain);
    m_stage->showValue(kCostLabel, preview->goldCost);
    if (m_target && !m_materials.empty())
        m_stage->showLevelGain(kLevelLabel, *m_target, preview->gain, tableQualityOf(*m_target));
    m_previewBar->setScaleX(0);
}

// Accepts the two messages in order only. A unit update that arrives while no level-up has been
// accepted belongs to something else and does not finish one.
void CLayerUpdateEvolve::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::LevelUpUnit && m_request == Request::Sent) {
        onLevelUpReply(packet);
    } else if (id == msg::UnitUpdate && m_request == Request::Accepted && !m_picker) {
        m_request = Request::None;
        Finish();
    }
}

void CLayerUpdateEvolve::onLevelUpReply(Packet& packet) {
    const std::uint8_t result = readLevelUpReply(packet).result;
    // Any result other than done ends the request, so a later unit update is not mistaken for its
    // completion.
    m_request = result == LevelUpReply::kDone ? Request::Accepted : Request::None;
    // Other refusals leave the materials in their slots, ready for another try.
    if (result != LevelUpReply::kFailed) return;
    // Only the server knows whether a failed level-up has used its materials.
    m_materials.clear();
    show();
    sendRequest(msg::UnitList);
}

void CLayerUpdateEvolve::Finish() {
    guides().finish(kGuideHeroLevelUp);
    // Empties the member as it removes the units, so the show at the end draws free slots and
    // previews nothing.
    removeUnits(std::exchange(m_materials, {}));
    // Drops the spent ids from the shared selection, which AutoSelectLv would otherwise go on
    // skipping.
    g_vecSeluid = {m_target->uid};
    m_stage->playWin();
    m_previewBar->setScaleX(0);
    // Has to run before show, whose SetProgress may overwrite m_grade with that of an empty set of
    // materials.
    showchenggongeft(m_grade);
    // The roster holds the new record by now while m_target still has the old one, so the bar is
    // animated before the copy is replaced. If the record is missing, the old copy stays.
    if (const ObjectUnitInfo* grown = g_pMyInfo->GetObjectUnitInfoByid(m_target->uid)) {
        animateBar(*m_target, *grown);
        m_target = *grown;
    }
    show();
}

void CLayerUpdateEvolve::showchenggongeft(SuccessGrade grade) {
    // Each grade owns two neighbouring effects: grade 1 plays those at 2 and 3.
    const auto first = static_cast<std::size_t>(grade) * 2;
    // Hides whatever an earlier level-up left playing, so two celebrations do not overlap.
    for (CEffect* effect : m_resultEffects) effect->setVisible(false);
    playSound(kCelebrations[static_cast<std::size_t>(grade)].soundFile);
    for (std::size_t effect = first; effect < first + 2; ++effect) m_resultEffects[effect]->showOnce();
}

void CLayerUpdateEvolve::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // Other animations of the page end here too; only a finished celebration moves the frame on.
    if (!CAnim::isComplete(type) || std::ranges::count(m_resultEffects, anim) == 0) return;
    if (CLayerMain* frame = mainFrame()) frame->startsecondlead();
}

// Fills the bar once for each level gained, then up to the new fill. From level 3 at 40 points to
// level 5 at 20, the passes are 40 to 117, 0 to 117 and 0 to 20, about 1.07 seconds in all.
// Without a level gained, a single pass joins the two fills.
void CLayerUpdateEvolve::animateBar(const ObjectUnitInfo& before, const ObjectUnitInfo& after) {
    std::vector<Ref<Action>> passes;
    float from = levelFill(before, kFullBar);
    for (std::uint32_t level = levelOf(before); level < levelOf(after); ++level) {
        // The exchange hands over the old starting point once and leaves 0 for the passes after
        // it.
        passes.push_back(fillBar(std::exchange(from, 0), kFullBar));
    }
    passes.push_back(fillBar(from, levelFill(after, kFullBar)));
    m_expBar->runAction(act::sequence(std::move(passes)));
}

}  // namespace kavo
