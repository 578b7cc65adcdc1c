// What the pictures of text take in the device together: the textures of labels and the textures that outline them.
// A picture that would pass the budget is not drawn, and is tried again at each draw, so that it shows once other
// text has gone.
#pragma once

#include <cstddef>

#include "base/Geometry.h"

namespace kavo {

class TextBudget {
public:
    // 65 times the most that the sample's text takes at one pixel a point (under 1 MiB, on a tour of every screen),
    // and so a dozen times that at a phone's resolution, yet little beside what a phone holds.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    static TextBudget& instance();

    // Takes the bytes of `pixels` in place of `held`; false, and `held` kept, when they do not fit.
    bool take(std::size_t& held, Size pixels);
    // Gives back what `held` held.
    void release(std::size_t& held);

    std::size_t usedBytes() const { return m_used; }
    void setMaxBytes(std::size_t bytes) { m_max = bytes; }

private:
    std::size_t m_used = 0;
    std::size_t m_max = kMaxBytes;
};

}  // namespace kavo
