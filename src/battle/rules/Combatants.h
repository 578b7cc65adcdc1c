// A hero and an enemy as the rules see them. The figures on the screen derive from these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BattleStart.h"
#include "battle/rules/CDivineShield.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

struct BattleHero {
    // Scales the six attributes of the record.
    void setPlayerInfoRate(const AttributeRates& rates);
    void insertWeapon(std::uint32_t id) { weapons.push_back(id); }

    std::optional<ObjectUnitInfo> unit;  // the battle's own copy
    std::uint32_t job = 0;               // a Job, unchecked
    std::uint32_t level = 1;
    std::vector<std::uint32_t> weapons;

    std::uint32_t readyLevel = 0;  // its cards on the line, each of which is one hit
    std::uint32_t skillLevel = 0;  // its combo: the longest run of its cards on the line
    int attackBonus = 0;           // percentages from pick-ups
    int defenceBonus = 0;
    int activeSkillUses = 0;
    int attackCounter = 0;       // attacks since its last periodic blow
    bool attacksByLife = false;  // until the round ends
    bool skillPending = false;   // its passive skill has fired and waits to be played
};

// By slot; a slot may be empty.
using Party = std::array<BattleHero*, kTeamSize>;

struct BattleEnemy {
    // Takes the row's round, attributes and skill; a null row clears them.
    void setEnemyInfo(const MonsterInfo* row);
    void setEnemyBaseInfoRate(float rate);
    // Life and maximum life both become the life attribute.
    void fillLife();

    // The card lines between two of its actions; 0 when it never acts.
    int getEnemyRound() const;

    // Id 0 does nothing.
    void SetShieldbyId(std::uint32_t id);
    bool HasShield() const { return shield && shield->HasShield(); }
    void resetShield();
    bool IsCondition(const std::vector<AttackDetail>& details) { return shield && shield->IsCondition(details); }

    const MonsterInfo* info = nullptr;
    Attributes attr{};
    int hp = 1;
    int maxHp = 1;
    std::uint32_t skillId = 0;
    int baseRound = 0;
    int shieldDownRound = 0;  // stands in for `baseRound` while the shield is broken, unless it is 0
    int attackCounter = 0;    // attacks since its last periodic blow
    std::optional<CDivineShield> shield;
};

}  // namespace kavo
