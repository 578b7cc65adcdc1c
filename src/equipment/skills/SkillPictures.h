// The pictures that stand for a skill and for what it does.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct SkillInfo;

// Empty for a skill that has none.
std::string skillPicture(std::uint32_t skillId);
std::string skillPictureOrPlaceholder(std::uint32_t skillId);
// An effect without an icon of its own takes the skill's picture.
std::string skillEffectPicture(const SkillInfo& skill);

}  // namespace kavo
