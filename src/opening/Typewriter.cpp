/*
 * Turns elapsed time into a prefix of the text, counting strokes before the frame's time is added:
 * 0.07 seconds gives 2 strokes, so at most 6 bytes.
 */
#include "opening/Typewriter.h"

#include "core/data/TextConversion.h"

namespace kavo {

std::string_view Typewriter::advance(float& elapsed, float dt) const {
    constexpr float kStrokeSeconds = 0.03f;
    constexpr std::size_t kBytesPerStroke = 3;
    const auto strokes = static_cast<std::size_t>(elapsed / kStrokeSeconds);
    if (strokes > m_strText.size()) return m_strText;
    elapsed += dt;
    return utf8Prefix(m_strText, strokes * kBytesPerStroke);
}

}  // namespace kavo
