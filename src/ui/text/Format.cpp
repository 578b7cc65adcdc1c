/*
 * Fills printf-style patterns from typed arguments. The pattern is walked once: plain text is
 * copied, and each recognised placeholder uses up one argument. The library's formatter is called
 * only with a rebuilt placeholder whose conversion suits the argument's kind; other pairs fall
 * back to the argument's plain form.
 */
#include "ui/text/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

namespace kavo {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerConversions = "diuxXoc";
constexpr std::string_view kRealConversions = "feEgG";
// Widths and precisions beyond two digits are no layout any more, only a way to exhaust memory.
constexpr std::size_t kMaxNumberLength = 2;

// The views point into the pattern and must not outlive it. "%5.2lf" gives the start "%5", the
// precision ".2", the conversion 'f' and the length 6: the size modifier is counted but not kept.
struct Placeholder {
    std::string_view start;  // The percent sign, flags and width.
    std::string_view precision;
    char conversion = 0;
    std::size_t length = 0;
};

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// Reads the placeholder at the start of `text`. The blank is not taken as a flag: "5% damage" is prose.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    std::size_t at = 1;
    const auto skip = [&](std::string_view set, std::size_t limit) {
        for (; limit > 0 && at < text.size() && isOneOf(text[at], set); --limit) ++at;
    };
    skip("-+0#", 4);
    // A third digit is then read as the conversion and refused, so "%123d" comes out unchanged as
    // text.
    skip(kDigits, kMaxNumberLength);
    const std::size_t widthEnd = at;
    skip(".", 1);
    if (at > widthEnd) skip(kDigits, kMaxNumberLength);
    const std::size_t precisionEnd = at;
    skip("lhz", 2);

    // The text ended before a conversion, as in "50%".
    if (at == text.size()) return std::nullopt;
    const char conversion = text[at];
    if (conversion != 's' && !isOneOf(conversion, kIntegerConversions) && !isOneOf(conversion, kRealConversions)) {
        return std::nullopt;
    }
    return Placeholder{text.substr(0, widthEnd), text.substr(widthEnd, precisionEnd - widthEnd), conversion, at + 1};
}

std::string plainText(const FormatArg& arg) {
    switch (arg.kind) {
        case FormatArg::Kind::Integer: return std::to_string(arg.integer);
        case FormatArg::Kind::Real: return fmt::format("{:g}", arg.real);
        case FormatArg::Kind::Text: break;
    }
    return std::string(arg.text);
}

std::string fill(const Placeholder& placeholder, const FormatArg& arg) {
    const char conversion = placeholder.conversion;
    const std::string pattern = std::string(placeholder.start).append(placeholder.precision) + conversion;
    const bool isInteger = arg.kind == FormatArg::Kind::Integer;
    try {
        if (arg.kind == FormatArg::Kind::Text && conversion == 's') return fmt::sprintf(pattern, arg.text);
        if (arg.kind != FormatArg::Kind::Text && isOneOf(conversion, kRealConversions)) {
            return fmt::sprintf(pattern, isInteger ? static_cast<double>(arg.integer) : arg.real);
        }
        if (isInteger && isOneOf(conversion, "di")) {
            // The argument is held in 64 bits, so the size is put in here, whatever the pattern
            // said: "%05d" becomes "%05lld" and 42 gives "00042".
            return fmt::sprintf(pattern.substr(0, pattern.size() - 1) + "lld", arg.integer);
        }
        if (isInteger && isOneOf(conversion, kIntegerConversions)) {
            // Cut to 32 bits, so that -1 under "%x" gives eight f's and not sixteen. Larger values
            // keep only their low half.
            return fmt::sprintf(pattern, static_cast<std::uint32_t>(arg.integer));
        }
    } catch (const fmt::format_error&) {
        // A flag that the conversion does not take, such as "%+s": the plain form serves.
    }
    return plainText(arg);
}

}  // namespace

std::string formatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    while (!pattern.empty()) {
        // Without a further percent sign, find gives npos, and the minimum takes the whole rest as
        // plain text.
        const std::size_t percent = std::min(pattern.find('%'), pattern.size());
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent);
        if (pattern.empty()) break;

        if (const auto placeholder = readPlaceholder(pattern)) {
            // With the arguments used up, the placeholder is still removed from the pattern but
            // adds nothing.
            if (!args.empty()) {
                result += fill(*placeholder, args.front());
                args = args.subspan(1);
            }
            pattern.remove_prefix(placeholder->length);
        } else {
            result += '%';
            // "100%%" gives "100%". After a single percent sign, only the sign is consumed and the
            // text behind it is scanned as usual. Each pass shortens the pattern, so the loop
            // ends.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace kavo
