#include "battle/story/OpeningBattle.h"

#include "actions/Actions.h"
#include "base/Random.h"
#include "battle/TouchButton.h"
#include "battle/fight/HeroAttacks.h"
#include "battle/fight/HeroSkills.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/Turns.h"
#include "battle/outcome/Outcome.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

struct PresetHero {
    std::uint32_t unitId;
    Quality quality;
    std::uint32_t skillId;
};

constexpr PresetHero kPresetHeroes[kTeamSize]{
    {20003, kQualityB, 90045},
    {10004, kQualityB, 90046},
    {30003, kQualityC, 90049},
    {40005, kQualityB, 90050},
};

// The script's even steps wind an attack up, and the odd step after each carries it out.
constexpr int kFirstKillStep = 3;
constexpr int kSecondKillStep = 7;
constexpr int kFinalSkillStep = 10;
constexpr int kEndStep = 11;

constexpr int kBlowRange = 32768;
constexpr int kFinalSkillFactor = 4;
constexpr int kCaptionCount = 5;
constexpr int kOverlayZ = static_cast<int>(BattleLayer::Options);

HeroRecords randomBlows(int factor) {
    HeroRecords records;
    for (DamageValue& record : records) record = OpeningBattle::randomBlow(factor);
    return records;
}

}  // namespace

ObjectUnitInfo OpeningBattle::presetHero(std::size_t slot) {
    const PresetHero& hero = kPresetHeroes[slot];
    return {
        .base = {.unitId = hero.unitId, .quality = hero.quality}, .skillId = hero.skillId, .skillId2 = hero.skillId};
}

DamageValue OpeningBattle::randomBlow(int factor) {
    return DamageValue::single({.normal = rng::below(kBlowRange) * factor, .magic = rng::below(kBlowRange) * factor});
}

void OpeningBattle::build() {
    if (!state().m_bOpenCG) return;
    hide_AllUI_OpenCG();

    addSprite(&screen(), "combatcg/jianbian.png", {.at = kDesignSize.center(), .z = kOverlayZ});
    m_pOpenCGSkip =
        addSprite(&screen(), "combatcg/tiaoguo.png", {.at = GetScreenPos(366, 14, 100, 44), .z = kOverlayZ});
    m_pOpenCGSkip->runAction(
        act::repeatForever(act::sequence({act::fadeTo(1.5f, 64), act::fadeTo(1.5f, 255), act::delay(0.5f)})));
    showCaptions();
}

void OpeningBattle::hide_AllUI_OpenCG() {
    using enum BattleLayer;
    // The road stays: the party walks it to each fight.
    screen().hideLayersExcept({Road, CutInBackdrop, CutInFlash, CutInHeroes, CutInTexts, Numbers});
}

void OpeningBattle::showCaptions() {
    Sprite* caption = addAt(&screen(), Sprite::create(), {.at = GetScreenPos(0, 600, 480, 140), .z = kOverlayZ});
    caption->setOpacity(0);
    std::vector<Ref<Action>> showings;
    for (int i = 0; i < kCaptionCount; ++i) {
        const auto change = [caption, i] { caption->setPicture("combatcg/" + std::to_string(i) + ".png"); };
        showings.push_back(
            act::sequence({act::call(change), act::delay(0.75f), act::fadeIn(1), act::delay(2.5f), act::fadeOut(1)}));
    }
    caption->runAction(act::sequence(std::move(showings)));
}

void OpeningBattle::stepFight() {
    if (m_nOpenCGStep % 2 != 0 || m_nOpenCGStep > kFinalSkillStep) return;

    const bool isFinal = m_nOpenCGStep++ == kFinalSkillStep;
    part<Damage>().aimAtEnemy(randomBlows(isFinal ? kFinalSkillFactor : 1));
    if (isFinal) {
        part<HeroSkills>().play_playerSkill();
    } else {
        part<Heroes>().makeReady();
    }
    screen().runAction(act::after(isFinal ? 2.5f : 0.5f, [this] { callback_openCG(); }));
}

void OpeningBattle::callback_openCG() {
    screen().change_combatStep(CombatStep::Acting);
    const int step = m_nOpenCGStep++;
    if (step == kEndStep) {
        part<Outcome>().gameend();
        return;
    }
    part<HeroAttacks>().attackAll();
    if (step == kFirstKillStep || step == kSecondKillStep) part<Turns>().callback_playerKillEnemy();
}

void OpeningBattle::trigger_leaveOpenCGTouched(Point point, TouchPhase phase) {
    if (phase == TouchPhase::Ended && touchButton(m_pOpenCGSkip, point, phase)) part<Outcome>().gameend();
}

}  // namespace kavo
