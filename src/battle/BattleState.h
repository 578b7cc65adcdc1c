// What every component of one battle reads: its mode, its map, the two steps, and the party's action points, life
// and place. Free of the engine.
#pragma once

#include <array>

#include "battle/rules/FightState.h"
#include "core/data/tables/MapTables.h"
#include "core/data/tables/ResourceTables.h"

namespace kavo {

enum class CombatStep {
    Road,  // waiting for a move card
    Walking,
    Fight,   // the player's turn
    Loot,    // a chest or treasure is being opened
    Acting,  // an attack or a skill is running
};

// The life of the card board.
enum class CardStep {
    MoveForm,
    MoveSliding,
    FadingIn,
    CombatForm,
    Exploding,
    CombatSliding,
    FadingOut,
};

// The first four are the jobs.
enum CombatCardType : int { kCardShield, kCardSword, kCardStaff, kCardArrow, kCardHeart };
inline constexpr int kCombatCardTypes = 5;
inline constexpr int kMoveCardKinds = 11;
// The move card that goes three cells straight ahead.
inline constexpr int kMoveThreeForward = 2;

inline constexpr int kFirstTutorialMap = 1001;
inline constexpr int kSecondTutorialMap = 1002;

// The two kinds of card that the server dealt. Each repeats in the same order once it is used up.
class CardDeck {
public:
    int nextMoveKind();
    int nextCombatType();

private:
    std::array<std::uint8_t, kDealtCardCount> m_cards = g_ucCard;
    std::size_t m_nMoveCardIndex = 0;
    std::size_t m_nCombatCardIndex = 0;
};

struct BattleState {
    static constexpr int kStartRow = 5;

    // Takes over the requested mode and looks up the map.
    BattleState();

    // The server or a script decides the fights of these two modes.
    bool isStaged() const { return m_bOpenCG || m_bWorldBoss; }
    // The two states in which the cards take input.
    bool awaitsMove() const { return m_nCombatStep == CombatStep::Road && m_nCardStep == CardStep::MoveForm; }
    bool awaitsLine() const { return m_nCombatStep == CombatStep::Fight && m_nCardStep == CardStep::CombatForm; }

    const bool m_bOpenCG;
    const bool m_bWorldBoss;

    // Each is null when its table lacks the map.
    const CombatMap* m_pCombatMap = nullptr;
    const Mapdiaoluounit* m_pMapInfo = nullptr;
    const zhanhunziyuaninfo* m_pMapResource = nullptr;
    int m_nRoadLength = 94;

    // Written only by the screen's `change_combatStep` and `change_cardStep`.
    CombatStep m_nCombatStep = CombatStep::Road;
    CombatStep m_nPrevCombatStep = CombatStep::Road;
    CardStep m_nCardStep = CardStep::MoveForm;

    CardDeck deck;
    int m_nAP = 0;
    int m_nAPPreview = 0;  // after paying for the line being drawn
    int m_nGFPoint = 77;   // summon-beast points, which nothing spends

    PartyLife life;
    int m_nPartyHPBase = 0;  // the life at the start, which trigger tiles go by
    int m_nPartyCol = 0;
    int m_nPartyRow = kStartRow;

    // Kept for the hero whose passive skill strikes harder every few attacks; nothing shows them.
    int m_nBlowCountdown = 0;  // attacks before the stronger one
    int m_nBlowSlot = 0;

    bool m_bAutoWait = false;  // auto battle has acted and waits for the next input state
    bool m_bMenuOpen = false;  // a panel holds the battle
    bool m_bPartyDead = false;
    bool m_bResultSent = false;  // the win has been reported
};

}  // namespace kavo
