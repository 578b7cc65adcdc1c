#include "base/Utf8.h"

namespace kavo {
namespace {

constexpr unsigned kContinuationMarks = 0x80;
constexpr unsigned kMarkMask = 0xC0;

// How many continuation bytes follow a lead, and the range that the first of them must lie in, which rules out the
// overlong forms, the surrogates and the code points past the last.
struct Lead {
    std::size_t continuations = 0;
    unsigned lowest = 0x80;
    unsigned highest = 0xBF;
};

Lead leadOf(unsigned byte) {
    if (byte < 0x80) return {};
    if (byte >= 0xC2 && byte <= 0xDF) return {1};
    if (byte == 0xE0) return {2, 0xA0};
    if (byte == 0xED) return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2};
    if (byte == 0xF0) return {3, 0x90};
    if (byte == 0xF4) return {3, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3) return {3};
    return {};
}

}  // namespace

std::size_t utf8CharacterEnd(std::string_view text, std::size_t start) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(text[at])); };
    const Lead lead = leadOf(byte(start));
    if (lead.continuations == 0 || lead.continuations >= text.size() - start) return start + 1;
    const unsigned second = byte(start + 1);
    if (lead.continuations > 0 && (second < lead.lowest || second > lead.highest)) return start + 1;
    for (std::size_t at = start + 2; at <= start + lead.continuations; ++at) {
        if ((byte(at) & kMarkMask) != kContinuationMarks) return start + 1;
    }
    return start + 1 + lead.continuations;
}

std::size_t utf8StartOfCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; end < text.size() && count > 0; --count) end = utf8CharacterEnd(text, end);
    return end;
}

std::size_t utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = utf8CharacterEnd(text, at)) ++count;
    return count;
}

}  // namespace kavo
