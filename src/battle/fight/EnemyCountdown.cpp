/*
 * Keeps one count of lines and compares it with the current enemy's waiting time, which is read
 * anew at each use; the digit is redrawn from the difference.
 */
#include "battle/fight/EnemyCountdown.h"

#include <algorithm>

#include "battle/display/Motions.h"
#include "battle/figures/CAvtEnemy.h"
#include "render/Sprite.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

constexpr std::string_view g_RoundNumberFileName = "combat/b_%d.png";

}  // namespace

void EnemyCountdown::build() {
    m_pEnemyTurnPanel = addHidden(layer(BattleLayer::Hud), "combat/around.png", {405, 360, 52, 29});
    m_pEnemyTurnDigit = addHidden(layer(BattleLayer::Hud), formatText(g_RoundNumberFileName, 0), {373, 355, 26, 34});
}

void EnemyCountdown::show(bool shown) {
    m_pEnemyTurnPanel->setVisible(shown);
    m_pEnemyTurnDigit->setVisible(shown);
    if (shown) refreshDigit();
}

void EnemyCountdown::addLines(int count) {
    m_nEnemyTurnLines = bounded(Amount{m_nEnemyTurnLines} + count);
    refreshDigit();
}

// Without an enemy, or with a waiting time of 0, no action is ever due.
bool EnemyCountdown::isDue() const {
    return waitingTime() > 0 && m_nEnemyTurnLines >= waitingTime();
}

// With a waiting time of 3 and 4 lines counted, 1 line stays and the digit shows 2.
void EnemyCountdown::consumeRound() {
    if (isDue()) addLines(-waitingTime());
}

void EnemyCountdown::ResetEnemyRound() {
    forgetLines();
    show(true);
}

int EnemyCountdown::waitingTime() const {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    return enemy ? enemy->getEnemyRound() : 0;
}

void EnemyCountdown::refreshDigit() {
    // Lines beyond the waiting time make the difference negative, which shows as 0; more than 9
    // shows as 9.
    const int left = std::clamp(linesLeft(), 0, 9);
    m_pEnemyTurnDigit->setPicture(formatText(g_RoundNumberFileName, left));
}

}  // namespace kavo
