// Says when a request that the battle waits for is due to be sent again. It counts frames, not seconds.
#pragma once

namespace kavo {

class ResendCounter {
public:
    // Call it once in every frame of waiting.
    bool isDue() { return ++m_frames % kFramesBetween == 0; }

private:
    static constexpr unsigned kFramesBetween = 100;

    unsigned m_frames = 0;
};

}  // namespace kavo
