/*
 * Converts between UTF-8, 16-bit units and wide characters, and measures and cuts UTF-8 text. Both
 * conversions to UTF-8 encode one code at a time with appendUtf8, while the length and prefix
 * functions leave the division into characters to base/Utf8.h.
 */
#include "core/data/TextConversion.h"

#include <algorithm>

#include "base/Utf8.h"

namespace kavo {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kContinuationBits = 6;
constexpr unsigned kContinuationMask = 0x3F;
// The marker bits of a lead byte, by the number of continuation bytes after it.
constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

void appendUtf8(std::string& out, char32_t code) {
    // Each threshold reached adds a byte: 0x20AC reaches two, so it becomes the lead 0xE2 and then
    // 0x82 and 0xAC.
    const int continuations = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    out += static_cast<char>(kLeadMarks[continuations] | code >> (kContinuationBits * continuations));
    for (int left = continuations - 1; left >= 0; --left) {
        out += static_cast<char>(0x80 | (code >> (kContinuationBits * left) & kContinuationMask));
    }
}

}  // namespace

std::u16string CHARtoTCHAR(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        const bool strayContinuation = lead >= 0x80 && lead < 0xC0;
        const std::size_t continuations = (lead >= 0xC0) + (lead >= 0xE0);
        // A lead from 0xF0 up starts a character too large for one unit. The last test stops at a
        // character that the end of the text cuts off, before its missing bytes are read.
        if (strayContinuation || lead >= 0xF0 || continuations >= utf8.size()) break;

        // For 0xE2 0x82 0xAC the lead leaves 2, and the loop makes it 0x82 and then 0x20AC.
        unsigned unit = lead & ~kLeadMarks[continuations];
        for (const char next : utf8.substr(1, continuations)) {
            unit = unit << kContinuationBits | (next & kContinuationMask);
        }
        units += static_cast<char16_t>(unit);
        utf8.remove_prefix(1 + continuations);
    }
    return units;
}

std::string TCHARtoCHAR(std::u16string_view units) {
    std::string utf8;
    for (const char16_t unit : units) appendUtf8(utf8, unit);
    return utf8;
}

std::string WStrToUTF8(std::wstring_view text) {
    std::string utf8;
    for (const wchar_t character : text) {
        // Where wchar_t is signed, a negative value turns into a huge code here and so becomes "?"
        // too.
        const auto code = static_cast<char32_t>(character);
        appendUtf8(utf8, code <= kLastCodePoint ? code : U'?');
    }
    return utf8;
}

std::size_t utf8Length(std::string_view utf8) {
    return utf8CharacterCount(utf8);
}

std::string_view utf8Prefix(std::string_view utf8, std::size_t bytes) {
    std::size_t end = 0;
    while (end < utf8.size()) {
        const std::size_t next = utf8CharacterEnd(utf8, end);
        // A character is kept whole or not at all: one that spans bytes 4 to 6 does not fit into 6
        // bytes, so the prefix ends at 4.
        if (next > bytes) break;
        end = next;
    }
    return utf8.substr(0, end);
}

}  // namespace kavo
