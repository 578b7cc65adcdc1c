/*
 * Cuts reward texts into typed entries, first at semicolons and then at commas. The parts are
 * views into the caller's text, so that text must outlive them.
 */
#include "roster/mailType.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kavo {
namespace {

// Reads the leading digits: "12a" gives 12, and a field without digits gives 0. The copy adds the
// ending zero that strtoll needs and a view lacks.
std::uint32_t decimalPrefix(std::string_view field) {
    return static_cast<std::uint32_t>(std::strtoll(std::string(field).c_str(), nullptr, 10));
}

}  // namespace

std::vector<std::string_view> StringSplit2(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<mailType> stringToMailType(std::string_view text, std::size_t fields) {
    std::vector<mailType> rewards;
    for (const std::string_view reward : StringSplit2(text, ";")) {
        const auto parts = StringSplit2(reward, ",");
        // Empty fields are dropped already, so "0,,1" counts as two and is skipped. The second
        // test keeps parts[2] in range when `fields` is small.
        if (parts.size() != fields || parts.size() < 3) continue;
        const auto kind = static_cast<std::uint8_t>(decimalPrefix(parts[0]));
        rewards.push_back({RewardKind{kind}, decimalPrefix(parts[1]), decimalPrefix(parts[2])});
    }
    return rewards;
}

}  // namespace kavo
