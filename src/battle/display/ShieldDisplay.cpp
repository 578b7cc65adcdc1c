/*
 * Shows a shield through effects that build creates once and the other methods only show or hide,
 * and through icons that RefreshShield rebuilds from the rules' data. The idle dome loops. A
 * defend plays once in its place, and its completion event brings the idle dome back, as the end
 * of the reborn effect also does. A break hides the idle dome without such a return.
 */
#include "battle/display/ShieldDisplay.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "battle/BattleLayout.h"
#include "battle/figures/CShieldIcon.h"

namespace kavo {

void ShieldDisplay::build() {
    m_pShieldIconNode = layer(BattleLayer::Overlay).addChild(Node::create());
    m_pShieldIconNode->setVisible(false);

    constexpr int kEffectZ = 21;
    m_pShieldDefendEffect = screen().initEffectbyName("evahurt3_eft", g_ShieldEftPos, kEffectZ);
    m_pShieldIdleEffect = screen().initEffectbyName("evahurt6_eft", g_ShieldEftPos, kEffectZ);
    m_pShieldBrokenEffect = screen().initEffectbyName("evahurt4_eft", g_ShieldEftPos, kEffectZ);
    m_pRebornEffect = screen().initEffectbyName("evahurt7_eft", g_ShieldEftPos, kEffectZ);
    for (std::size_t i = 0; i < m_pIconBrokenEffect.size(); ++i) {
        m_pIconBrokenEffect[i] = screen().initEffectbyName("evahurt5_eft", g_ShieldIconPos[i], kEffectZ);
    }
}

void ShieldDisplay::showIcons() {
    m_pShieldIconNode->setVisible(true);
}

void ShieldDisplay::hide() {
    m_pShieldIconNode->setVisible(false);
    for (CEffect* dome : {m_pShieldIdleEffect, m_pShieldDefendEffect, m_pRebornEffect}) dome->setVisible(false);
}

// Fills the row from its end: with two layers left, the icons take the last two positions, and a
// lower count frees positions at the front. Layers beyond kMaxLayers are not drawn, and a count of
// zero leaves the row empty.
void ShieldDisplay::RefreshShield(const CDivineShield& shield) {
    m_pShieldIconNode->removeAllChildren();
    const int count = std::min(shield.GetShieldCnt(), CDivineShield::kMaxLayers);
    for (int i = 0; i < count; ++i) {
        if (CShieldIcon* icon = m_pShieldIconNode->addChild(CShieldIcon::create(shield.GetCurrentShield()[i]))) {
            icon->setPosition(g_ShieldIconPos[CDivineShield::kMaxLayers - count + i]);
        }
    }
}

void ShieldDisplay::playIdle() {
    m_pShieldIdleEffect->showLooping();
}

bool ShieldDisplay::isIdleShown() const {
    return m_pShieldIdleEffect->isVisible();
}

// EnemyActions counts a boss's attack only while this is false.
bool ShieldDisplay::isDomeShown() const {
    return isIdleShown() || m_pShieldDefendEffect->isVisible();
}

void ShieldDisplay::PlayShieldDefendEft() {
    m_pShieldIdleEffect->setVisible(false);
    m_pShieldDefendEffect->showOnce();
}

void ShieldDisplay::PlayShieldBrokenEft() {
    m_pShieldIdleEffect->setVisible(false);
    m_pShieldBrokenEffect->showOnce();
}

void ShieldDisplay::PlayRebornEft() {
    m_pRebornEffect->showOnce();
}

// An index outside the icon positions is ignored.
void ShieldDisplay::PlayIconBrokenEft(int index) {
    if (index >= 0 && index < CDivineShield::kMaxLayers) m_pIconBrokenEffect[index]->showOnce();
}

void ShieldDisplay::onAnimEvent(CAnim& anim, std::string_view type, std::string_view) {
    if (CAnim::isComplete(type) && (&anim == m_pShieldDefendEffect || &anim == m_pRebornEffect)) playIdle();
}

}  // namespace kavo
