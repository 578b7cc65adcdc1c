// For adding up a hero's attributes from their sources.
#pragma once

#include "core/data/CMyInfo.h"

namespace kavo {

// Where talents, rune stones and equipment sets keep an attribute; all three have an order of their own.
struct AttributeSources {
    Talent talent;
    StoneKind stone;
    SetBonusKind set;
};

// Indexed by Attribute.
inline constexpr std::array<AttributeSources, kAttributeCount> kAttributeSources{{
    {kTalentHp, kStoneHp, kSetHp},
    {kTalentHpRecover, kStoneHpRecover, kSetRecovery},
    {kTalentNormalAttack, kStoneNormalAttack, kSetAttack},
    {kTalentMagicAttack, kStoneMagicAttack, kSetMagicAttack},
    {kTalentNormalDefence, kStoneNormalDefence, kSetDefence},
    {kTalentMagicDefence, kStoneMagicDefence, kSetMagicDefence},
}};

inline void addTo(Attributes& sum, const Attributes& more) {
    for (std::size_t i = 0; i < kAttributeCount; ++i) sum[i] += more[i];
}

}  // namespace kavo
