// The texts and the colour that the cooperation screens share.
#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "ui/text/Format.h"
#include "ui/text/TextTable.h"
#include "world/dispatch/DispatchState.h"

namespace kavo {

// Levels, and whatever a bonus has raised.
inline constexpr Color kDispatchGreen{0, 255, 0};

// Empty for a line that the game does not know, which a note may still name.
inline std::string dispatchLineName(std::uint32_t line) {
    return line < kDispatchLines ? getStringByName(formatText("dp_type%d", line + 1)) : std::string();
}

inline std::string dispatchTierName(std::uint32_t tier) {
    return getStringByName(formatText("dp_lv%d", tier + 1));
}

// Names the last two figures only when one of them counts.
inline std::string dispatchRewardText(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    return second == 0 && third == 0 ? formatKey("dp_reward", first) : formatKey("dp_reward2", first, second, third);
}

}  // namespace kavo
