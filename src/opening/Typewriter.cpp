#include "opening/Typewriter.h"

#include "core/data/TextConversion.h"

namespace kavo {

void Typewriter::start(std::string text) {
    m_strText = std::move(text);
    m_fElapsed = 0;
}

std::string_view Typewriter::advance(float dt) {
    constexpr float kStrokeSeconds = 0.03f;
    constexpr std::size_t kBytesPerStroke = 3;
    const std::size_t typed = static_cast<std::size_t>(m_fElapsed / kStrokeSeconds) * kBytesPerStroke;
    if (typed < m_strText.size()) m_fElapsed += dt;
    return utf8Prefix(m_strText, typed);
}

}  // namespace kavo
