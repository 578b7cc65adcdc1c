/*
 * Joins a hero's figure to its unit record, its ready level and an optional name label. The label
 * is a child of the layer and not of the figure, so each move, depth change and the figure's end
 * has to be passed on to it here.
 */
#include "battle/figures/CAvtPlayer.h"

#include <utility>

#include "core/data/tables/Levels.h"
#include "render/Label.h"
#include "ui/ILayer.h"

namespace kavo {
namespace {

constexpr Point kNickOffset{0, 160};

}  // namespace

Ref<CAvtPlayer> CAvtPlayer::create(std::uint32_t unitId, float scale) {
    return make<CAvtPlayer>(unitId, FigureKind::Hero, scale);
}

CAvtPlayer::~CAvtPlayer() {
    // The layer would otherwise go on showing the name of a hero who is gone.
    if (m_nickLabel) m_nickLabel->removeFromParent();
}

void CAvtPlayer::setUnit(const ObjectUnitInfo& record) {
    unit = record;
    job = record.base.job;
    level = UnitTransformExp(record.exp, record.base.quality).level;
}

void CAvtPlayer::setReadyLevel(unsigned newLevel) {
    const unsigned oldLevel = std::exchange(readyLevel, newLevel);
    if (newLevel == oldLevel) return;
    if (newLevel == 0) {
        playIdle();
    } else {
        // Going from 0 to 2 plays movement 0 first, while going from 2 to 3 plays movement 3 at
        // once.
        playReady(oldLevel == 0 ? 0 : static_cast<int>(newLevel));
    }
}

void CAvtPlayer::createLabelNick(std::string_view nick) {
    if (!getLayer() || nick.empty()) return;
    if (m_nickLabel) m_nickLabel->removeFromParent();
    m_nickLabel = getLayer()->addChild(Label::create(nick, "Arial", 20), getZOrder());
    m_nickLabel->setPosition(getPosition() + kNickOffset);
}

void CAvtPlayer::setPosition(Point position) {
    CAvatar::setPosition(position);
    if (m_nickLabel) m_nickLabel->setPosition(position + kNickOffset);
}

void CAvtPlayer::setZOrder(int z) {
    CAvatar::setZOrder(z);
    if (m_nickLabel) m_nickLabel->setZOrder(z);
}

}  // namespace kavo
