/*
 * Stages a win as a chain of steps, each started by the end of the one before: fanfare and
 * fireworks, the panel sliding in, its figures fading in, the counting, the stars and the continue
 * button. Ends of animations drive the first steps, node actions the middle ones, and update the
 * counting. build has to come first, then setRewards, then present, because the later steps read
 * their amounts from members. The continue button leads to RewardPanel or straight out of the
 * battle.
 */
#include "battle/outcome/ResultPanel.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "battle/BattleLayout.h"
#include "battle/BattleReturn.h"
#include "battle/TouchButton.h"
#include "battle/display/Gauges.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/outcome/Outcome.h"
#include "battle/outcome/PanelMotion.h"
#include "battle/outcome/RewardPanel.h"
#include "battle/road/LootDisplay.h"
#include "battle/story/Speech.h"
#include "core/data/CMyInfo.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// The movements of the fanfare in playing order; continueFanfare finds the next one by the name of
// the one completed.
constexpr std::array<std::string_view, 5> kFanfare{"r1", "r2", "r3", "r4", "r5"};
// From back to front.
constexpr std::array kPlayerLevelUpEffects{"qishituanbg_eft", "qishituannini_eft", "qishituanstars_eft",
                                           "qishituanzi_eft", "qishituanzi2_eft"};

void addGain(Node& parent, int amount, Point at) {
    addAt(parent, CNumber::create(CNumber::Style::LargeWhiteRight), {.at = at})->setNumber(amount);
}

}  // namespace

void ResultPanel::build() {
    m_fanfare = addEffect("tasksuccess_1_eft", GetScreenPos(0, 40, 480, 250));
    m_fireworks = addEffect("tasksuccess_eft", GetScreenPos(0, 40, 480, 250));

    m_panel = addHiddenPanel(layer(BattleLayer::Result));
    addSprite(m_panel, "combat/statistics_get_bg_1.png", {.at = GetScreenPos(0, 456, 480, 343)});
    m_share = addSprite(m_panel, "etc/knight_equipment_fenxiang.png", {.at = GetScreenPos(376, 464, 95, 36)});
    Sprite* shareIcon = addSprite(m_share, "combat/battle_pingji_star.png", {.at = {8, 30}, .scale = 0.6f});
    shareIcon->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
    m_continue = addSprite(m_panel, "combat/statistics_get_continue.png", {.at = GetScreenPos(185, 744, 110, 45)});
    // Its visibility is also the switch for touch, which ignores everything while this button is
    // hidden.
    m_continue->setVisible(false);
    m_stars.build(screen(), *m_panel);

    // Both groups are children of the panel and slide in with it, but stay hidden until it has
    // arrived. Their pieces must be direct children, since fadePieces goes only one level deep.
    m_playerFigures = addHiddenPanel(*m_panel);
    m_heroFigures = addHiddenPanel(*m_panel);
    buildPlayerGauge();
    for (const Hero& hero : part<Heroes>().all()) buildHeroGauge(hero);
}

CEffect* ResultPanel::addEffect(std::string_view name, Point at, int above) {
    // Effects hang on the screen and not on the panel, so they do not move with it when it slides.
    return screen().addEffect(name, {.at = at, .z = static_cast<int>(BattleLayer::Rewards) + above});
}

void ResultPanel::buildPlayerGauge() {
    const ExpGauge::Layout layout{.level = GetScreenPos(100, 692, 30, 20), .bar = {148, 694, 296, 16}};
    std::vector effects{addEffect("jiesuan1_eft", layout.level)};
    // Each effect gets a z one higher than the last, which keeps the back-to-front order of the
    // list.
    for (int i = 0; const char* name : kPlayerLevelUpEffects) {
        effects.push_back(addEffect(name, {0, kDesignSize.height}, i++));
    }
    m_playerGauge.emplace(*m_playerFigures, layout, ExpMeter::ofPlayer(g_pMyInfo->exp), effects);
}

void ResultPanel::buildHeroGauge(const Hero& hero) {
    const Point feet = g_PlayerResultScreenPos.at(hero.slot);
    // Turns the height of the feet above the bottom into a distance from the top, as the bar's
    // rectangle needs. On a screen 800 high, feet at y 300 give 500, and the bar starts at 529.
    // Its left edge at x - 50 centres the 100 wide bar on the hero.
    const float top = kDesignSize.height - feet.y;
    const ExpGauge::Layout layout{feet + Point(8, -17), {feet.x - 50, top + 29, 100, 16}, 0.7f};
    // A hero without a unit gets a default one, so there is still one gauge per hero and the
    // indices used in update fit.
    const ObjectUnitInfo unit = hero.figure->unit.value_or(ObjectUnitInfo{});

    addSprite(m_heroFigures, "combat/statistics_get_bg_shadow.png", {.at = feet});
    m_heroGauges.emplace_back(
        *m_heroFigures, layout, ExpMeter::ofUnit(unit.exp, unit.base.quality),
        std::vector{addEffect("jiesuan1_eft", layout.level), addEffect("levelup_zhandou_eft", feet)});
}

void ResultPanel::setRewards(const BattleRewards& rewards) {
    m_nResultStars = rewards.stars;
    m_threeStarReward = rewards.threeStarReward;
    m_gold = Tally(rewards.gold);
    m_exp = Tally(rewards.exp);
    m_heroExp = Tally(rewards.heroExp.front());

    addGain(*m_playerFigures, rewards.gold, {218, 186});
    addGain(*m_playerFigures, rewards.exp, {440, 186});
    for (const Hero& hero : part<Heroes>().all()) {
        // One column per slot, 80 apart: slot 2 has its number at x 360.
        addGain(*m_heroFigures, rewards.heroExp.at(hero.slot), {200 + 80 * hero.slot, 142});
    }
}

void ResultPanel::present() {
    m_panel->runAction(act::after(0.1f, [this] { callback_playerResult1(); }));
}

void ResultPanel::callback_playerResult1() {
    m_fanfare->setVisible(true);
    m_fanfare->play(kFanfare.front(), CAnim::kOnce);
    m_fireworks->showOnce();
}

// Events come from several effects and are told apart by address. Only completions count, and each
// one is also passed to the stars, which pick out their own.
void ResultPanel::onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) {
    if (!CAnim::isComplete(type)) return;
    if (&anim == m_fanfare) continueFanfare(movement);
    if (&anim == m_fireworks) callback_playerResult2();
    m_stars.onEffectComplete(anim);
}

void ResultPanel::continueFanfare(std::string_view completed) {
    m_fanfare->setVisible(true);
    const auto part = std::ranges::find(kFanfare, completed);
    // After "r4" the distance to the end is 2, so "r5" follows. After "r5" it is 1, and for a name
    // not in the list 0; both lead to the idle loop, and part[1] is never read past the end.
    if (kFanfare.end() - part > 1) {
        m_fanfare->play(part[1], CAnim::kOnce);
        playSound(sound::kTaskSuccess);
    } else {
        m_fanfare->play("idle", CAnim::kLoop);
    }
}

void ResultPanel::callback_playerResult2() {
    // The figures of the battle go before the panel comes in; callback_playerResult3 shows the
    // separate result figures in their place.
    for (const Hero& hero : part<Heroes>().all()) hero.figure->setVisible(false);
    slideIn(*m_panel, [this] { callback_playerResult3(); });
    playSound("music/result_movein.mp3");
}

void ResultPanel::callback_playerResult3() {
    constexpr float kFadeSeconds = 0.1f;
    for (const Hero& hero : part<Heroes>().all()) hero.resultFigure->setVisible(true);
    for (Node* group : {m_playerFigures, m_heroFigures}) {
        group->setVisible(true);
        fadePieces(*group, true, kFadeSeconds);
    }
    part<Heroes>().fadeOutIcons();
    part<Gauges>().fadeOutPanel();

    const auto comment = [this] { part<Speech>().reshowSpeak(getStringByName("exp_result")); };
    // The comment waits until the fade is over, and the counting starts half a second after it.
    // From then on update does the work.
    m_panel->runAction(
        act::sequence({act::after(kFadeSeconds, comment), act::after(0.5f, [this] { m_bResultCounting = true; })}));
}

void ResultPanel::update() {
    if (!m_bResultCounting) return;

    part<LootDisplay>().addGold(m_gold.take());
    if (m_playerGauge->gain(m_exp.take())) g_bCombatLevelUp = true;
    const int heroExp = m_heroExp.take();
    // Gauge i belongs to hero i of Heroes::all, so that order must not change between build and
    // the counting.
    for (std::size_t i = 0; i < m_heroGauges.size(); ++i) {
        if (m_heroGauges[i].gain(heroExp)) part<Heroes>().all()[i].resultFigure->playWin();
    }

    // The counting goes on until the slowest of the three tallies is done. The flag is then false,
    // so the guard above keeps callback_playerResult6 from running twice.
    m_bResultCounting = !m_gold.isDone() || !m_exp.isDone() || !m_heroExp.isDone();
    if (!m_bResultCounting) callback_playerResult6();
}

void ResultPanel::callback_playerResult6() {
    m_stars.award(m_nResultStars);
    // Compares with the stars known for this map before: a win with 3 counts as the first perfect
    // one only if fewer than 3 were held.
    const bool firstPerfect = m_nResultStars == kMostStars && g_pMyInfo->GetStarByMapid(g_nCombatMapID) < kMostStars;
    const bool withBanner = firstPerfect && m_threeStarReward > 0;
    if (withBanner) m_stars.passBanner(m_threeStarReward);
    // The third star starts at 1.0 second, so 1.5 seconds let all of them begin first. The banner
    // starts to slide at 1.5 and needs 0.25, hence 1.75 with it.
    m_continue->runAction(act::sequence({act::delay(withBanner ? 1.75f : 1.5f), act::show()}));
}

void ResultPanel::touch(Point point, TouchPhase phase) {
    if (!m_continue->isShown()) return;
    // Sharing goes no further than the button's click.
    touchButton(m_share, point, phase);
    if (touchButton(m_continue, point, phase)) callback_playerResult8();
}

void ResultPanel::callback_playerResult8() {
    // In the tower the reward panel is shown even when empty, because it holds the button for the
    // next floor.
    if (part<RewardPanel>().isEmpty() && !g_bTowerCombat) {
        part<Outcome>().gameend();
        return;
    }
    part<Speech>().reshowSpeak(getStringByName("what_items_get"));
    // Hiding the button also makes touch ignore further taps, so the panel cannot be sent away
    // twice.
    m_continue->setVisible(false);
    m_panel->runAction(act::sequence({slideTo(kDesignSize.width), act::hide()}));
    part<RewardPanel>().show();
}

}  // namespace kavo
