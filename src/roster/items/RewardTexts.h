// The words for a pack's rewards. A reward whose table row is missing, or of a kind without words, gives none.
// Each reward's words are cut at 199 bytes, between characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "roster/mailType.h"

namespace kavo {

struct ccItemClass;

bool isPack(const ccItemClass& item);
// What a fixed pack holds, or what a random pack draws from.
std::vector<mailType> contentsOf(const ccItemClass& pack);

// The name in the reward's table row; nothing for money and for a missing row.
std::optional<std::string> rewardName(const mailType& reward);

// One line for each reward, for the item detail: at most 499 bytes in all.
std::string rewardLines(const std::vector<mailType>& rewards);
// The tip after a pack has given these: at most 199 bytes.
std::string receivedTip(const std::vector<mailType>& rewards);
// Under a reward's icon in the gift-pack detail.
std::string rewardCaption(const mailType& reward);

}  // namespace kavo
