/*
 * Has the auto battle fight and then taps the result screens away until the main state is back.
 */
#include "support/BattleSteps.h"

#include "battle/board/AutoBattle.h"
#include "main/CStateMain.h"

namespace kavo::test {

void winBattle(GameTest& game) {
    constexpr int kFramesPerSecond = GameTest::kFramesPerSecond;
    constexpr int kBattleFrames = 600 * kFramesPerSecond;
    game.waitForState(StateId::Combat);
    // The auto battle stays chosen from the battle before, and its button would turn it off.
    if (!g_AutoBattle) {
        game.stepSeconds(5);
        game.tap(picture("combat/worldboss/social_zidongzhandou.png"));
    }
    game.waitFor(picture("combat/statistics_get_continue.png"), kBattleFrames);
    // A button is tapped just when it is in sight, and each round looks for all three. Apart from
    // the taps, the rounds last at most 5 * 3 * 3 = 45 seconds.
    for (int taps = 0; taps < 5 && !mainState(); ++taps) {
        for (const char* name : {"combat/statistics_get_continue.png", "combat/statistics_get_close.png",
                                 "tower/chuzhen_tower_fight_off.png"}) {
            if (game.sees(picture(name))) game.tap(picture(name));
            for (int frame = 0; frame < 3 * kFramesPerSecond && !mainState(); ++frame) game.step();
        }
    }
}

}  // namespace kavo::test
