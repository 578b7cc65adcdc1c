/*
 * Keeps at most one animated figure on a screen and switches it between a looping idle and a
 * one-time cheer. Without a figure, m_anim is null and the other calls do nothing.
 */
#include "roster/detail/UnitFigure.h"

#include <utility>

#include "actions/Actions.h"
#include "armature/CAnim.h"
#include "battle/figures/FigureFiles.h"
#include "ui/ILayer.h"

namespace kavo {

void UnitFigure::show(const zhanhunziyuaninfo* resource, Point at, float scale) {
    // The pointer is cleared at once, so a record without files leaves no stale figure behind.
    m_screen.removeAnim(std::exchange(m_anim, nullptr));
    m_screen.refreshAnimLayer();
    const std::optional<FigureFiles> files = figureFilesOf(resource);
    if (!files) return;

    m_anim = m_screen.addAnim(CAnim::create(files->armature, files->fileBase));
    m_anim->setZOrder(0);
    m_anim->setPosition(at);
    m_anim->setScale(scale);
    rest();
}

void UnitFigure::slideTo(Point to, float seconds) {
    if (m_anim) m_anim->runAction(act::moveTo(seconds, to));
}

void UnitFigure::hide() {
    if (m_anim) m_anim->setVisible(false);
}

void UnitFigure::poke() {
    // The exchange also marks the figure as busy, so further pokes are ignored until rest() runs.
    if (!m_anim || !std::exchange(m_resting, false)) return;
    m_anim->play(m_anim->hasMovement("win") ? "win" : "hurt", CAnim::kOnce);
}

void UnitFigure::onMovementEvent(const CAnim* anim, std::string_view type) {
    if (anim == m_anim && CAnim::isComplete(type)) rest();
}

void UnitFigure::rest() {
    m_anim->play("idle", CAnim::kLoop);
    m_resting = true;
}

}  // namespace kavo
