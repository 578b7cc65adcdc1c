/*
 * Draws one figure per movement for two units, each unit on a screen of its own, and takes a
 * picture of each screen. A missing movement fails the test before the picture is taken.
 */
#include "armature/CEffect.h"
#include "support/SceneTest.h"
#include "ui/ILayer.h"
#include "ui/layout/AddWidgets.h"

namespace kavo::test {
namespace {

using RigGalleryTest = SceneTest;

// Units share two rigs, a hero's and a creature's, so one figure of each shows what all of them can do.
TEST_F(RigGalleryTest, FiguresShowEachMovementThatTheBattleAsksFor) {
    const char* const movements[] = {"idle", "run", "attack_1", "hurt", "win", "lose"};
    const struct { const char *unit, *shot; } figures[] = {{"10001", "unit_rig_hero"}, {"100004", "unit_rig_creature"}};

    for (const auto& [unit, shot] : figures) {
        const Ref<ILayer> screen = makeRef<ILayer>();
        screen->initWithColor({38, 52, 78, 255});
        screen->initAnimLayer("RigGallery");
        // Here the scene drives the screen, so it must be scheduled for updates.
        screen->scheduleUpdate();
        show(screen);
        for (int index = 0; const char* movement : movements) {
            // Three figures to a row: index 4 lands in column 1 of row 1, at (75 + 135, 470 - 300)
            // = (210, 170).
            const Point at(75 + 135 * (index % 3), 470 - 300 * (index / 3));
            const std::string id(unit);
            CAnim* figure = screen->addAnim(CAnim::create(id + "_normal", "units/" + id + "_unit/" + id + "_unit"));
            ASSERT_TRUE(figure->hasMovement(movement)) << unit << ' ' << movement;
            figure->setPosition(at);
            figure->setScale(1.2f);
            figure->play(movement, CAnim::kOnce);
            addLabel(screen.get(), movement, {.size = 22}, {.at = {at.x, at.y - 30}});
            ++index;
        }
        step(9);
        screenshot(shot);
        // Otherwise the first unit's figures would still be in the scene for the second picture.
        screen->removeFromParent();
    }
}

}  // namespace
}  // namespace kavo::test
