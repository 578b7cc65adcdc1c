// Everything that goes into one hero's attributes: its record, what it wears, and the player's talents, rune stones,
// lineups and partners. The sheet of an empty slot is all zeros.
#pragma once

#include "battle/rules/Amount.h"
#include "battle/rules/Combatants.h"

namespace kavo {

class HeroSheet {
public:
    HeroSheet(const Party& party, std::size_t slot);

    // What the hero fights with, given what the timed states add.
    Amount total(Attribute attribute, Amount fromStates) const;
    // The same without pick-ups, which do not strengthen skills.
    Amount skillTotal(Attribute attribute, Amount fromStates) const;
    // The base of percentage states.
    Amount ownTotal(Attribute attribute) const;
    // The base of the amounts that skills report and of an enemy's steals: its set bonus always counts whole.
    Amount shownTotal(Attribute attribute) const;

    // The base of percentage heals and of damage over time.
    Amount life() const { return plain(kHp); }
    // The base of an attack that goes by life.
    Amount lifeAsAttack() const;
    // A chance in 500.
    int criticalRate() const { return m_criticalRate; }

private:
    Amount plain(Attribute attribute) const;
    Amount setBonus(Attribute attribute) const;

    using Amounts = std::array<Amount, kAttributeCount>;

    std::size_t m_slot;
    const BattleHero* m_hero = nullptr;
    Amounts m_base{};
    Amounts m_equipment{};
    Amounts m_talent{};
    Amounts m_stones{};
    Amounts m_set{};
    Amounts m_lineup{};
    Amounts m_partners{};
    int m_criticalRate = 0;
};

// The life that the party starts a battle with.
int partyLife(const Party& party);

}  // namespace kavo
