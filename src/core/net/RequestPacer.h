// Spaces out a request that is repeated for as long as the game waits for something from the server, such as a
// countdown that has run out and waits for its next one. The first request goes out at once; while no answer
// changes things, the next ones go out only every few seconds, so a server that is silent, or keeps answering with
// nothing new, is not asked on every frame.
#pragma once

#include <cstdint>
#include <optional>

namespace kavo {

class RequestPacer {
public:
    // As long as the game's other repeated requests wait, and well within the busy circle's time limit.
    static constexpr std::int64_t kSeconds = 5;

    // Whether the request may go out at this wall-clock second; if so, the next one waits. A clock that has gone
    // back lets it out at once.
    bool allows(std::int64_t now) {
        if (m_sentAt && now >= *m_sentAt && now - *m_sentAt < kSeconds) return false;
        m_sentAt = now;
        return true;
    }

private:
    std::optional<std::int64_t> m_sentAt;
};

}  // namespace kavo
