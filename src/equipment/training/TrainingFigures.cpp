/*
 * Keeps the figures of the training screen and moves them on from animation callbacks. A training
 * hero goes round in a loop: the end of an idle loop leads to the ready movement, that to the
 * attack, and each hit event to its effects. Heroes are made once for each unit and parked off
 * screen when released. The dummies must be created before one can be shown.
 */
#include "equipment/training/TrainingFigures.h"

#include <algorithm>

#include "battle/figures/CAvtEffect.h"
#include "ui/ILayer.h"

namespace kavo {
namespace {

constexpr Point kDummyPlace{350, 356};
constexpr Point kOffScreen{2000, 2000};
constexpr float kHeroScale = 1.5f;

}  // namespace

// Meant to run once: a second call would append dummies that have no course at their index.
void TrainingFigures::createDummies() {
    for (const Course& course : kCourses) {
        CAvatar* dummy = m_screen.addAnim(CAvatar::create(course.dummyId, FigureKind::Monster, 0.5f));
        dummy->setPosition(kDummyPlace);
        m_dummies.push_back(dummy);
    }
}

void TrainingFigures::showDummy(const Course* course) {
    for (std::size_t i = 0; i < m_dummies.size(); ++i) {
        // Compares addresses, so `course` has to point into kCourses itself; a copy would match no
        // dummy, just as null does.
        m_dummies[i]->setVisible(course == &kCourses[i]);
        m_dummies[i]->playIdle();
    }
}

void TrainingFigures::placeHero(std::uint32_t unitId, Point stand) {
    releaseHero();
    // A new id gets a null entry in the map, which the next line fills through the reference; a
    // known id gets its old figure back.
    CAvatar*& figure = m_heroes[unitId];
    if (!figure) figure = CreateAvatar(unitId);
    m_hero = figure;
    m_hero->setPosition(stand);
    m_hero->effects->setPosition(stand, kDummyPlace);
    m_hero->playIdle();
}

CAvatar* TrainingFigures::CreateAvatar(std::uint32_t unitId) {
    m_screen.refreshAnimLayer();
    CAvatar* figure = m_screen.addAnim(CAvatar::create(unitId, FigureKind::Hero, kHeroScale));
    figure->setZOrder(0);
    figure->effects = CreateAvatarEft(unitId);
    return figure;
}

Ref<CAvtEffect> TrainingFigures::CreateAvatarEft(std::uint32_t unitId) {
    Ref<CAvtEffect> effects = CAvtEffect::createAvtEffect(unitId);
    effects->setZOrder(1);
    effects->setScale(kHeroScale, kHeroScale);
    effects->push_in(m_screen);
    return effects;
}

void TrainingFigures::releaseHero() {
    if (!m_hero) return;
    m_hero->setPosition(kOffScreen);
    m_hero->playIdle();
    // The effects are placed apart from the figure, so moving it away does not take them along.
    m_hero->effects->setVisible(false);
    m_hero = nullptr;
}

void TrainingFigures::callback_anim(CAnim* anim, std::string_view type, std::string_view movement, bool training) {
    const auto dummy = std::ranges::find(m_dummies, anim);
    // Comes before the check for a hero, so that a dummy hit just before the hero left still
    // returns to idling.
    if (dummy != m_dummies.end() && CAvatar::isHurtComplete(type, movement)) (*dummy)->playIdle();
    if (!m_hero) return;
    if (anim == m_hero) moveHeroOn(type, movement, training);
    m_hero->effects->callback_anim(anim, type, movement);
}

// The figure goes back to idling by itself after an attack or a cheer.
void TrainingFigures::moveHeroOn(std::string_view type, std::string_view movement, bool training) {
    if (m_hero->isReadyComplete(type, movement, 0)) {
        m_hero->playReady(1);
    } else if (m_hero->isReadyLoopComplete(type, movement, 1)) {
        m_hero->playAttack(m_dummies);
        // Effect 0 goes with the start of the attack, which is why hit 0 plays effect 1 in
        // callback_avatar, while the hurt effects count from 0.
        m_hero->effects->playAttackEffect(0);
    } else if (training && CAvatar::isIdleLoopComplete(type, movement)) {
        // The loop is entered only here, so when training stops, a movement already begun plays
        // out and the hero then stays idle.
        m_hero->playReady(0);
    }
}

void TrainingFigures::callback_avatar(CAvatar* figure, unsigned event, int index) {
    if (figure != m_hero || event != kAttackHit) return;
    m_hero->effects->playAttackEffect(index + 1);
    m_hero->effects->playAttackHurtEffect(index);
}

}  // namespace kavo
