#include "battle/BattleState.h"

#include <utility>

namespace kavo {
namespace {

constexpr int kOpeningMap = 9;

}  // namespace

int CardDeck::nextMoveKind() {
    return m_cards[m_nMoveCardIndex++ % m_cards.size()] / 10 % kMoveCardKinds;
}

int CardDeck::nextCombatType() {
    return m_cards[m_nCombatCardIndex++ % m_cards.size()] % 10 % kCombatCardTypes;
}

BattleState::BattleState()
    : m_bOpenCG(std::exchange(g_bOpenCG, false)), m_bWorldBoss(std::exchange(g_bWorldBoss, false)) {
    if (m_bOpenCG) g_nCombatMapID = kOpeningMap;
    if (m_bWorldBoss) g_nCombatMapID = g_nWorldBossMapID;
    // After the map is settled: a staged battle must not inherit the kind of the battle before it.
    setDispatchorTowerFlag();

    m_pCombatMap = GetCombatMapByMapId(g_nCombatMapID);
    m_pMapInfo = GetFocusidbyDituid(g_nCombatMapID);
    m_pMapResource = getMapResource(g_nCombatMapID);
    if (m_pCombatMap && !m_pCombatMap->bosses.empty()) m_nRoadLength = bounded(m_pCombatMap->bosses.front().column) + 1;
    m_nAP = m_nAPPreview = bounded(Amount{g_nCombatAPAdd} + (m_pMapInfo ? m_pMapInfo->actionPoints : 0));
}

}  // namespace kavo
