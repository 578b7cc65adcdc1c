/*
 * Switches the glow of a state and then settles the figure's one colour, which a new burn or
 * poison takes over and an ending state hands back.
 */
#include "battle/figures/StatusTint.h"

#include "battle/figures/CAvatar.h"
#include "battle/figures/CAvtEffect.h"

namespace kavo {
namespace {

void tint(CAvatar& figure, StatusMark mark) {
    if (mark == StatusMark::Burn) figure.setOverrideColor(1, 80 / 255.f, 35 / 255.f);
    if (mark == StatusMark::Poison) figure.setOverrideColor(45 / 255.f, 180 / 255.f, 0);
}

}  // namespace

void showStatus(CAvatar& figure, StatusMark mark, bool shown, SideStatus side) {
    figure.effects->setCombatBuffEffect(mark, shown);
    if (shown) {
        tint(figure, mark);
    } else if (side.burning || side.poisoned) {
        // When both are still on, burning wins over poison.
        tint(figure, side.burning ? StatusMark::Burn : StatusMark::Poison);
    } else {
        figure.setOverrideColor(1);
    }
}

}  // namespace kavo
