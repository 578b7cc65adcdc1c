// One reward item, as mails carry it and as reward texts ("0,5000,1;2,10009,1") list it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kavo {

enum class RewardKind : std::uint8_t {
    Gold = 0,
    Crystals = 1,
    Unit = 2,
    Weapon = 3,
    Stamina = 4,
    Fragment = 5,
    Item = 6,
    Stone = 7,
    Souls = 8,
    SkillStones = 9,
};

struct mailType {
    RewardKind kind{};
    std::uint32_t id = 0;  // a table row, or the amount for gold, crystals, stamina, souls and skill stones
    std::uint32_t count = 0;

    bool operator==(const mailType&) const = default;
};

// Splits `text` at each of the separators and leaves out the empty parts.
std::vector<std::string_view> StringSplit2(std::string_view text, std::string_view separators);

// The rewards of a reward text that have exactly `fields` fields. Random packs have a fourth, which is not kept.
std::vector<mailType> stringToMailType(std::string_view text, std::size_t fields = 3);

}  // namespace kavo
