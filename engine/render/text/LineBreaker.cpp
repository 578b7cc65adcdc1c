#include "render/text/LineBreaker.h"

#include <algorithm>
#include <vector>

#include "base/Utf8.h"

namespace kavo {
namespace {

using Fits = std::function<bool(std::string_view)>;

// Marks that must not begin a line.
constexpr std::string_view kClosingMarks = "，。、！？：；）」』】》";

// From U+3000 on, where scripts are written without spaces.
bool startsIdeograph(char leadByte) {
    return static_cast<unsigned char>(leadByte) >= 0xE3;
}

std::size_t wordEnd(std::string_view text, std::size_t start) {
    std::size_t end = std::min(text.find_first_not_of(' ', start), text.size());
    if (end < text.size() && startsIdeograph(text[end])) {
        end = utf8CharacterEnd(text, end);
    } else {
        while (end < text.size() && text[end] != ' ' && !startsIdeograph(text[end])) ++end;
    }
    while (end < text.size() && startsIdeograph(text[end])) {
        const std::size_t next = utf8CharacterEnd(text, end);
        if (kClosingMarks.find(text.substr(end, next - end)) == std::string_view::npos) break;
        end = next;
    }
    return end;
}

// The length of the longest start of `text` that fits and ends where `nextEnd` allows; 0 when there is none. A longer
// start is never narrower, so the ends are tried at doubling steps and then halved in between, which measures a line
// a few times rather than once for each of its words.
std::size_t longestFit(std::string_view text, const Fits& fits, std::size_t nextEnd(std::string_view, std::size_t)) {
    std::vector<std::size_t> ends;
    // Whether there is an end at that index; they are found as they are needed.
    const auto hasEnd = [&](std::size_t index) {
        while (ends.size() <= index && (ends.empty() || ends.back() < text.size())) {
            ends.push_back(nextEnd(text, ends.empty() ? 0 : ends.back()));
        }
        return index < ends.size();
    };
    const auto fitsUpTo = [&](std::size_t index) { return hasEnd(index) && fits(text.substr(0, ends[index])); };

    // The ends before `fitting` fit, and none from `failing` on does.
    std::size_t fitting = 0;
    std::size_t failing = 0;
    for (std::size_t probe = 0;; probe = 2 * probe + 1) {
        if (!fitsUpTo(probe)) {
            failing = probe;
            break;
        }
        fitting = probe + 1;
    }
    while (fitting < failing) {
        const std::size_t middle = fitting + (failing - fitting) / 2;
        if (fitsUpTo(middle)) {
            fitting = middle + 1;
        } else {
            failing = middle;
        }
    }
    return fitting == 0 ? 0 : ends[fitting - 1];
}

// A start of `text` that holds all of its first line: the whole text, or a start that does not fit. It doubles from a
// short start, so a line is measured at a few lengths up to twice its own, however long the text runs on.
std::string_view reachOfLine(std::string_view text, const Fits& fits) {
    constexpr std::size_t kShortestReach = 64;
    for (std::size_t reach = kShortestReach;; reach *= 2) {
        const std::size_t end = utf8CharacterEnd(text, std::min(reach, text.size()) - 1);
        if (end == text.size() || !fits(text.substr(0, end))) return text.substr(0, end);
    }
}

void wrapParagraph(std::string_view text, const Fits& fits, std::size_t maxLines, std::vector<std::string>& lines) {
    if (text.empty()) {
        lines.emplace_back();
        return;
    }
    while (!text.empty() && lines.size() < maxLines) {
        const std::string_view reach = reachOfLine(text, fits);
        if (reach.size() == text.size() && fits(text)) {
            lines.emplace_back(text);
            return;
        }
        std::size_t length = longestFit(reach, fits, wordEnd);
        if (length == 0) length = std::max(longestFit(reach, fits, utf8CharacterEnd), utf8CharacterEnd(text, 0));
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const Fits& fits, std::size_t maxLines) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxLines) {
        const std::string_view paragraph = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(paragraph.size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
        wrapParagraph(paragraph, fits, maxLines, lines);
    }
    return lines;
}

std::size_t fittingStart(std::string_view text, const Fits& fits) {
    if (text.empty()) return 0;
    const std::string_view reach = reachOfLine(text, fits);
    if (reach.size() == text.size() && fits(text)) return text.size();
    return longestFit(reach, fits, utf8CharacterEnd);
}

}  // namespace kavo
