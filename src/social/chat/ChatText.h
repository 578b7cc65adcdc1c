// The words that a chat line is shown with.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct ChatInfo;

struct ChatText {
    static constexpr std::uint8_t kAchievementGrade = 5;

    std::string sender;
    std::string message;
    // The quality of a linked item or war soul, or `kAchievementGrade`. 0 for a plain line.
    std::uint8_t linkGrade = 0;
};

// A link to something unknown is named by its id; one of an unknown kind has no words at all.
ChatText composeChatText(const ChatInfo& line);

}  // namespace kavo
