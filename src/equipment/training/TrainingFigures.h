// The figures in the current training room: the hero, who keeps attacking while it trains, and the course's dummy.
#pragma once

#include <map>

#include "battle/figures/CAvatar.h"
#include "equipment/training/TrainingRules.h"

namespace kavo {

class TrainingFigures {
public:
    explicit TrainingFigures(ILayer& screen) : m_screen(screen) {}

    void createDummies();
    // None without a course.
    void showDummy(const Course* course);

    void placeHero(std::uint32_t unitId, Point stand);
    void releaseHero();
    // Null while no hero is placed.
    CAvatar* hero() const { return m_hero; }

    // A hero that is not `training` stays idle.
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movement, bool training);
    void callback_avatar(CAvatar* figure, unsigned event, int index);

private:
    CAvatar* CreateAvatar(std::uint32_t unitId);
    Ref<CAvtEffect> CreateAvatarEft(std::uint32_t unitId);
    void moveHeroOn(std::string_view type, std::string_view movement, bool training);

    ILayer& m_screen;
    // The screen owns all figures.
    CAvatar::Targets m_dummies;                  // in the order of the courses
    std::map<std::uint32_t, CAvatar*> m_heroes;  // every one made so far, by unit-table id
    CAvatar* m_hero = nullptr;
};

}  // namespace kavo
