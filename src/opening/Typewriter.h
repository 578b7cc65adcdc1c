// Reveals a text over time: three bytes, which is one Chinese character, every 0.03 seconds.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

class Typewriter {
public:
    void start(std::string text);
    // Returns what is to be seen in this frame, in whole characters, and lets the frame's time pass.
    std::string_view advance(float dt);

private:
    std::string m_strText;
    float m_fElapsed = 0;
};

}  // namespace kavo
