/*
 * Builds a skill panel for each hero, opens it when a finger leaves the hero's icon, and turns a
 * touch on its cast button into HeroSkills::cast. The backdrop is shared while the contents are
 * kept by slot, so opening one panel closes the other, and m_pOpenHero tells whose is shown.
 * Touches on the icons and touches on the open panel come in through separate entry points. The
 * open and the pressed hero are pointers into the list of Heroes, which must be built first.
 */
#include "battle/fight/SkillPanels.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/TouchButton.h"
#include "battle/board/AutoBattle.h"
#include "battle/display/CutInBand.h"
#include "battle/display/Motions.h"
#include "battle/fight/HeroSkills.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/rules/SkillQueries.h"
#include "core/data/tables/UnitTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr std::string_view kOrderPictures[kTeamSize]{"combat/battle_skill_1st.png", "combat/battle_skill_2nd.png",
                                                     "combat/battle_skill_3rd.png", "combat/battle_skill_4th.png"};
constexpr std::size_t kSkillPictureName = 0;

// The boxes of one of the panel's two skills.
struct SkillRow {
    Rect picture;
    Rect name;
    Rect description;
};
// The two rows share their columns. The name and cost of the active skill lie level with each
// other at 698.
constexpr SkillRow kPassiveRow{{11, 638, 73, 73}, {260, 642, 88, 16}, {105, 660, 360, 34}};
constexpr SkillRow kActiveRow{{11, 718, 73, 73}, {260, 698, 88, 16}, {105, 719, 360, 36}};
constexpr Rect kCostBox{440, 698, 24, 16};

Sprite* addPicture(Node& panel, std::string_view file, const Rect& box) {
    return addSprite(&panel, file, {.at = GetScreenPos(box)});
}

// One line, which may be longer than its box.
void addCaption(Node& panel, std::string_view text, float size, Color color, const Rect& box) {
    addLabel(&panel, text, {.size = size, .color = color, .font = kSystemFont}, {.at = GetScreenPos(box)});
}

// A skill without a resource entry or a picture name is shown by its text alone. The name runs on
// one line, while the description gets a box to fit into.
void addSkillRow(Node& panel, const SkillInfo& skill, const SkillRow& row) {
    const zhanhunziyuaninfo* resource = getSkillResource(skill.id);
    if (resource && !resource->name(kSkillPictureName).empty()) {
        addPicture(panel, "skillpic/" + resource->name(kSkillPictureName) + ".png", row.picture);
    }
    addCaption(panel, skill.name, 16, kGold, row.name);
    addLabel(&panel, GetSkillDescriptionById(skill.id),
             {.size = 14,
              .box = row.description.size(),
              .align = TextAlignment::Left,
              .valign = VerticalAlignment::Center,
              .font = kSystemFont},
             {.at = GetScreenPos(row.description)});
}

// Comes from the side, overshoots a little and settles.
void slideIn(Node& node, Point rest, float distance) {
    // The overshoot lies past the resting place in the direction of travel: a node that starts 220
    // to the left goes 20 too far right, one that starts 480 to the right goes 20 too far left.
    const Point overshoot = rest + Point(distance < 0 ? 20 : -20, 0);
    node.setVisible(true);
    // A slide left from an earlier opening would otherwise keep moving the node against the new
    // one.
    node.stopAllActions();
    node.setPosition(rest + Point(distance, 0));
    node.runAction(act::sequence({act::moveTo(0.15f, overshoot), act::moveTo(0.15f, rest)}));
}

}  // namespace

void SkillPanels::build() {
    // Begins at 548 with a height of 252 and so ends at 800, as does the background of the skill
    // rows with 631 and 169.
    m_pSkillPanel = addHidden(layer(BattleLayer::Overlay), "combat/battle_skill_bg_1.png", {0, 548, 480, 252});
    for (const Hero& hero : part<Heroes>().all()) buildPanel(hero);
}

void SkillPanels::buildPanel(const Hero& hero) {
    Panel& panel = m_panels[hero.slot];
    panel.readyMark = screen().initEffectbyName("jinengshifang_head_eft", GetScreenPos(heroIconBox(hero.slot)), 21);
    // The effect loops from here on; afterwards only its visibility is switched.
    panel.readyMark->playloop();
    panel.cutIn = addCutInPortrait(layer(BattleLayer::SkillPanels), *hero.figure->unit);
    panel.info = layer(BattleLayer::SkillPanels).addChild(Node::create());

    Node& info = *panel.info;
    info.setVisible(false);
    addPicture(info, "combat/battle_skill_bg_name.png", {218, 568, 251, 41});
    addPicture(info, kOrderPictures[hero.slot], {230, 555, 65, 23});
    // A unit missing from the table leaves the name plate blank.
    if (const UnitInfo* unit = GetUnitInfoByid(hero.figure->unit->base.unitId)) {
        addCaption(info, unit->name, 24, kWhite, {272, 574, 144, 26});
    }
    addPicture(info, "combat/battle_skill_bg.png", {0, 631, 480, 169});
    // A hero may lack either skill; its row then stays empty, and without an active skill no cost
    // is written.
    if (const SkillInfo* passive = heroSkill(hero.figure, false)) addSkillRow(info, *passive, kPassiveRow);
    if (const SkillInfo* active = heroSkill(hero.figure, true)) {
        addSkillRow(info, *active, kActiveRow);
        addCaption(info, std::to_string(GetMagicAp(hero.figure)), 16, kGold, kCostBox);
    }
    // Both buttons are children of the info node, so they slide in and disappear together with it.
    panel.castButton = addPicture(info, "combat/battle_skill_emancipate.png", {268, 758, 104, 35});
    panel.cancelButton = addPicture(info, "map/map_back.png", {384, 758, 88, 35});
}

// The marks do not follow the state by themselves. This has to run again after a change to the
// step, the menu or the action points, or an icon keeps a mark that no longer holds.
void SkillPanels::refreshReadyMarks() {
    const BattleState& battle = state();
    const bool mayCast = battle.awaitsLine() && !battle.m_bMenuOpen && !battle.m_bResultSent && !battle.isStaged();
    for (const Hero& hero : part<Heroes>().all()) {
        m_panels[hero.slot].readyMark->setVisible(mayCast && part<HeroSkills>().canCast(hero));
    }
}

void SkillPanels::hideReadyMarks() {
    for (const Hero& hero : part<Heroes>().all()) m_panels[hero.slot].readyMark->setVisible(false);
}

void SkillPanels::touchHeroIcons(Point point, TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: trigger_playerIconTouchedBegin(point); break;
        case TouchPhase::Moved: refresh_playerIconTouched(point); break;
        case TouchPhase::Ended: trigger_playerIconTouchedEnd(point); break;
    }
}

// Returns a pointer into the list of Heroes, so callers may compare heroes by address. Where two
// icons cover the point, the lower slot wins.
const Hero* SkillPanels::heroIconAt(Point point) const {
    const std::vector<Hero>& heroes = part<Heroes>().all();
    const auto found = std::ranges::find_if(heroes, [&](const Hero& hero) { return isTouchOn(hero.icon, point); });
    return found == heroes.end() ? nullptr : &*found;
}

void SkillPanels::trigger_playerIconTouchedBegin(Point point) {
    refresh_playerIconTouched(point);
}

void SkillPanels::refresh_playerIconTouched(Point point) {
    // Sliding onto a neighbour moves the press there, and sliding off the icons releases it
    // through null.
    pressIcon(heroIconAt(point));
}

void SkillPanels::trigger_playerIconTouchedEnd(Point point) {
    if (g_AutoBattle) return;
    // The icon under the finger at release counts, not the one first touched. Releasing on the
    // hero whose panel is already open just lets the icon go and leaves the panel as it is.
    const Hero* touched = heroIconAt(point);
    if (touched && touched != m_pOpenHero) {
        // A script that forbids the cast leaves the icon pressed.
        if (!screen().isMagicCanCast(touched->slot)) return;
        openPanel(*touched);
    }
    pressIcon(nullptr);
}

void SkillPanels::pressIcon(const Hero* hero) {
    const Hero* before = std::exchange(m_pPressedHero, hero);
    // Move events repeat for the same icon; without this test each would start the scaling anew.
    if (before == hero) return;
    if (before) {
        // The growth must be stopped before the scale is reset, or it would go on enlarging the
        // released icon.
        before->icon->stopAllActions();
        before->icon->setScale(1);
    }
    if (hero) hero->icon->runAction(act::scaleTo(0.1f, 1.15f));
}

void SkillPanels::openPanel(const Hero& hero) {
    playSound(sound::kConfirm);
    state().m_bAutoWait = true;
    // Must come before m_pOpenHero is set, since it hides the panel of whichever hero that names.
    closePanel();

    const Panel& panel = m_panels[hero.slot];
    m_pOpenHero = &hero;
    m_pSkillPanel->setVisible(true);
    // Decided once, at opening; the touch on the button asks canCast again.
    panel.castButton->setVisible(part<HeroSkills>().canCast(hero));
    if (panel.cutIn) slideIn(*panel.cutIn, GetScreenPos(0, 550, 220, 95), -220);
    // Rests at the origin, because the pictures inside already carry their screen positions.
    slideIn(*panel.info, {}, 480);
    screen().trigger_SkillCastUIShow();
}

void SkillPanels::closePanel() {
    if (!m_pOpenHero) return;
    // Clears the open hero and picks its panel in one step, so a second call returns at the test
    // above.
    const Panel& panel = m_panels[std::exchange(m_pOpenHero, nullptr)->slot];
    m_pSkillPanel->setVisible(false);
    panel.info->setVisible(false);
    if (panel.cutIn) panel.cutIn->setVisible(false);
}

void SkillPanels::trigger_magicUITouched(Point point, TouchPhase phase) {
    // The confirm button goes first. When it casts, the panel is closed and the cancel test finds
    // no open hero.
    trigger_magicCastConfirmTouched(point, phase);
    trigger_magicCastCancelTouched(point, phase);
}

void SkillPanels::trigger_magicCastConfirmTouched(Point point, TouchPhase phase) {
    // Kept in a local because closePanel clears m_pOpenHero before the cast needs the hero.
    const Hero* hero = m_pOpenHero;
    if (!hero || !part<HeroSkills>().canCast(*hero) || !touchButton(castButton(hero->slot), point, phase)) return;
    closePanel();
    part<HeroSkills>().cast(*hero);
}

void SkillPanels::trigger_magicCastCancelTouched(Point point, TouchPhase phase) {
    if (m_pOpenHero && touchButton(m_panels[m_pOpenHero->slot].cancelButton, point, phase, sound::kCancel)) {
        closePanel();
    }
}

}  // namespace kavo
