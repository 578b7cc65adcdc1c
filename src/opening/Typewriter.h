// Reveals a text over time: three bytes, which is one Chinese character, every 0.03 seconds.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

class Typewriter {
public:
    void start(std::string text) { m_strText = std::move(text); }
    // Returns what is to be seen after `elapsed` seconds, in whole characters, and adds the frame's time to it until
    // the strokes outnumber the text's bytes. The owner keeps the time, and sets it to 0 to start the text again.
    std::string_view advance(float& elapsed, float dt) const;

private:
    std::string m_strText;
};

}  // namespace kavo
