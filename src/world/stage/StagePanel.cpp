/*
 * Builds the detail of one stage and slides it in from the right. init adds the buttons, texts,
 * stars, boss icon and drops as children, so they all move with the panel. It also stores the two
 * battle buttons, which showBattleButtons needs, and whether a boss icon was really added, which
 * showsBoss reports.
 */
#include "world/stage/StagePanel.h"

#include "actions/Actions.h"
#include "core/data/tables/MapTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/Format.h"
#include "world/BossLook.h"
#include "world/DropStrip.h"
#include "world/stage/StageLook.h"

namespace kavo {

bool StagePanel::init(Node* screen, const Mapdiaoluounit& stage, const Handlers& handlers) {
    setPicture(formatText("map/mapquest/map_list_twocopies%d_1.png", static_cast<int>(stage.kind)));
    setPosition(GetScreenPos(517, 157, 409, 513));
    // The panel overshoots by 40 and comes back, a net move of 480 to the left. It waits 0.3
    // seconds before it starts.
    runAction(act::sequence({act::delay(0.3f), act::moveBy(0.1f, {-520, 0}), act::moveBy(0.05f, {40, 0})}));

    addButtons(handlers);
    addTexts(stage);
    addStars(*this, stage, "map/mapquest/map_star1.png", {207, 426}, 51);
    m_showsBoss = addBossIcon(*this, stage, {50, 455}, BossRow::Required);
    addChild(DropStrip::create(screen, stage, {.firstSlot = {193, 254}, .pitch = 127}));
    return true;
}

void StagePanel::addButtons(const Handlers& handlers) {
    Menu* menu = addMenu(this);
    m_dareButton = addButton(menu, "map/mapquest/map_dare.png", {.at = {110, 32}}, handlers.onDare);
    m_sweepButton = addButton(menu, "map/mapquest/map_saodang.png", {.at = {300, 32}}, handlers.onSweep);
    addButton(menu, "map/mapquest/map_tongguan.png", {.at = {60, 350}}, handlers.onRecords);
    addStarHelp(menu);
}

// A question mark that shows its explanation for as long as it is held.
void StagePanel::addStarHelp(Menu* menu) {
    // The picture is a child of the panel and not of the question mark, so the half scale of the
    // mark does not shrink it. It starts hidden, and the press listener shows it on press and
    // hides it on release.
    Node* explanation = addSprite(this, "map/mapquest/interface_shuoming.png", corner(114, 343, 20));
    explanation->setVisible(false);
    MenuItem* question = addAt(menu, MenuItem::createWithImages(createOrBlank("map/mapquest/map_list_wenhao.png")),
                               {.at = {351, 404}, .anchor = kAnchorCorner, .scale = 0.5f});
    question->setBtnType(MenuItem::kGrow);
    question->setPressListener(guarded(explanation, [explanation](bool pressed) { explanation->setVisible(pressed); }));
}

void StagePanel::addTexts(const Mapdiaoluounit& stage) {
    addStageName(*this, stage, {290, 489}, {200, 24});
    addFigure(*this, stage.shownValue, {375, 460}, {30, 0});
    addStaminaCost(*this, stage, {131, 421});
    addFigure(*this, stage.reward1, {150, 314}, {100, 18});
    addFigure(*this, stage.gold, {330, 314}, {100, 18});
    addLabel(this, stage.desc, {.size = 18, .box = {350, 0}, .align = TextAlignment::Left}, {.at = {210, 128}});
    // A stage without a combat map simply gets no boss type; the other texts do not depend on it.
    if (const CombatMap* road = GetCombatMapByMapId(stage.mapId)) {
        addLabel(this, bossTypeText(road->monsterId), {.size = 16}, corner(119, 375));
    }
}

// Hides or shows only the fight and sweep buttons; the records button and the question mark stay
// as they are.
void StagePanel::showBattleButtons(bool visible) {
    m_dareButton->setVisible(visible);
    m_sweepButton->setVisible(visible);
}

// Only moves the panel away by one screen width. It stays a child of its parent, so removing it is
// up to the owner.
void StagePanel::slideOut() {
    runAction(act::moveBy(0.15f, {kDesignSize.width, 0}));
}

}  // namespace kavo
