/*
 * Keeps one total, `m_used`, as the sum of the shares that callers store in their own `held`; a
 * share must start at 0 and change only through `take` and `release`.
 */
#include "render/text/TextBudget.h"

namespace kavo {

TextBudget& TextBudget::instance() {
    static TextBudget budget;
    return budget;
}

bool TextBudget::take(std::size_t& held, Size pixels) {
    constexpr std::size_t kBytesPerPixel = 4;
    const std::size_t bytes =
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * kBytesPerPixel;
    const std::size_t others = m_used - held;
    // The first test keeps `m_max - bytes` from wrapping below zero.
    if (bytes > m_max || others > m_max - bytes) return false;
    m_used = others + bytes;
    held = bytes;
    return true;
}

void TextBudget::release(std::size_t& held) {
    m_used -= held;
    held = 0;
}

}  // namespace kavo
