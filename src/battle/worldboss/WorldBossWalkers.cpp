/*
 * Sends a named figure across the screen from left to right and hides it once it is out of sight.
 * Hidden figures stay in the map, so a name that comes again reuses its figure, and its unitId is
 * then ignored.
 */
#include "battle/worldboss/WorldBossWalkers.h"

#include "actions/Actions.h"
#include "base/Random.h"
#include "battle/figures/CAvtPlayer.h"
#include "ui/ILayer.h"

namespace kavo {
namespace {

struct Lane {
    float y;
    int depth;
};

// Repeated entries set the odds: the lane at 480 is drawn once in nine times, each of the others
// twice.
constexpr Lane kLanes[]{{335, 16}, {335, 16}, {420, 14}, {420, 14}, {480, 12},
                        {530, 10}, {530, 10}, {575, 8},  {575, 8}};
constexpr float kStartX = -200;
// This lies short of kEndX so that a figure has surely passed the limit when its move ends.
constexpr float kOutOfSightX = 650;
constexpr float kEndX = 680;
constexpr float kRunSeconds = 2.4f;

void show(CAvtPlayer& walker, bool shown) {
    walker.setVisible(shown);
    if (Node* label = walker.nickLabel()) label->setVisible(shown);
}

}  // namespace

void WorldBossWalkers::sendPast(ILayer& screen, const std::string& name, std::uint32_t unitId) {
    // A new name gets a null entry here, and the reference lets the figure created below fill it.
    CAvtPlayer*& walker = m_mapWBWalkers[name];
    if (!walker) {
        screen.refreshAnimLayer();
        walker = screen.addAnim(CAvtPlayer::create(unitId));
        walker->createLabelNick(name);
    }
    show(*walker, true);
    if (walker->state() != FigureState::Running) walker->playRun();

    const Lane& lane = kLanes[rng::below(std::size(kLanes))];
    walker->setPosition({kStartX, lane.y});
    walker->setZOrder(lane.depth);
    // A figure may be sent again in mid-run; its old move must end, or two would pull at it.
    walker->stopAllAction();
    walker->runAction(act::moveTo(kRunSeconds, {kEndX, lane.y}));
    if (Node* label = walker->nickLabel()) {
        label->stopAllActions();
        label->runAction(act::moveTo(kRunSeconds, {kEndX, label->getPosition().y}));
    }
}

void WorldBossWalkers::hideArrived() {
    for (const auto& [name, walker] : m_mapWBWalkers) {
        if (walker->isVisible() && walker->getPosition().x >= kOutOfSightX) show(*walker, false);
    }
}

void WorldBossWalkers::hideAll() {
    for (const auto& [name, walker] : m_mapWBWalkers) show(*walker, false);
}

}  // namespace kavo
