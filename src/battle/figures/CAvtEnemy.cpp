/*
 * Faces a monster's figure the way its row asks and runs two displays it only refers to weakly,
 * the skill name bar and the aura, each skipped when gone.
 */
#include "battle/figures/CAvtEnemy.h"

#include <cmath>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "scene/Node.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {

Ref<CAvtEnemy> CAvtEnemy::create(std::uint32_t monsterId, float scale) {
    return make<CAvtEnemy>(monsterId, FigureKind::Monster, scale);
}

void CAvtEnemy::setEnemyInfo(const MonsterInfo* monster) {
    BattleEnemy::setEnemyInfo(monster);
    // The override adds the minus sign itself, so the old one is dropped first. Without that, a
    // mirrored figure already at -1 would come out at +1.
    setScale(std::abs(getScaleX()), getScaleY());
}

void CAvtEnemy::setScale(float scaleX, float scaleY) {
    CAvatar::setScale(info && info->mirrored ? -scaleX : scaleX, scaleY);
}

void CAvtEnemy::showEnemySkillNameCutIn() {
    if (!skillNameBar) return;
    skillNameBar->setVisible(true);
    // A repeated call starts over from wherever the bar is now.
    skillNameBar->stopAllActions();
    skillNameBar->runAction(act::sequence({act::moveTo(0.2f, GetScreenPos(272, 85, 208, 32)), act::delay(1),
                                           act::moveTo(0.2f, GetScreenPos(480, 85, 208, 32))}));
}

void CAvtEnemy::showEnemyTypeEft(bool show) {
    if (!typeEffect) return;
    typeEffect->setVisible(show);
    if (show) typeEffect->play("hurt_effect", kAsAuthored);
}

}  // namespace kavo
