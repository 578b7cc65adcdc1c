/*
 * Walks the page once from front to back and hands each tag and character to a collector. The
 * collector holds a gap back until visible text follows it, so runs of blanks and neighbouring
 * block tags collapse into one gap, and none is left at the start or the end.
 */
#include "PageText.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

namespace kavo::desktop {
namespace {

constexpr std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                           {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

bool isAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// In lower case, with the slash of a closing tag.
std::string tagName(std::string_view tag) {
    // The search starts at 1 so that the slash of a closing tag stays in the name: "/P" gives
    // "/p", and "br/" gives "br".
    std::string name(tag.substr(0, tag.find_first_of(" \t\r\n/", 1)));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

class TextCollector {
public:
    void addTag(const std::string& name) {
        const std::string_view element = std::string_view(name).substr(name.starts_with('/') ? 1 : 0);
        // The two are equal only for an opening tag, so that one starts the hiding and the closing
        // one ends it.
        if (isAmong(element, {"title", "script", "style"})) m_hidden = element == name;
        if (isAmong(element, {"p", "h1", "h2", "h3", "h4", "ul", "ol", "table"})) separate("\n\n");
        if (isAmong(element, {"br", "div", "tr", "li"})) separate("\n");
        // Added as text, so the dash lands behind the line end just asked for.
        if (name == "li") add("- ");
    }

    void addCharacter(char character) {
        if (!std::isspace(static_cast<unsigned char>(character))) return add({&character, 1});
        // A blank adds nothing where a gap is waiting already, or right after the blank of a list
        // item's dash.
        if (m_gap.empty() && !m_text.ends_with(' ')) m_gap = " ";
    }

    const std::string& text() const { return m_text; }

private:
    void separate(std::string_view lineEnds) {
        // The longer gap wins: a div's single line end does not shorten the two of a paragraph.
        // Only a view is kept, so callers must pass text that lasts, such as literals.
        if (lineEnds.size() >= m_gap.size()) m_gap = lineEnds;
    }

    void add(std::string_view words) {
        // Hidden text leaves the gap waiting, so it still parts the visible words on either side.
        if (m_hidden) return;
        if (!m_text.empty()) m_text += m_gap;
        m_gap = {};
        m_text += words;
    }

    std::string m_text;
    // Goes before the next word, if one comes.
    std::string_view m_gap;
    bool m_hidden = false;
};

// Takes one character or one whole entity off the front, which must not be empty. An ampersand
// that begins no listed entity passes as itself.
char takeCharacter(std::string_view& html) {
    for (const auto& [entity, character] : kEntities) {
        if (!html.starts_with(entity)) continue;
        html.remove_prefix(entity.size());
        return character;
    }
    return std::exchange(html, html.substr(1)).front();
}

}  // namespace

std::string pageText(std::string_view html) {
    TextCollector collector;
    while (!html.empty()) {
        if (html.front() != '<') {
            collector.addCharacter(takeCharacter(html));
            continue;
        }
        const std::size_t end = html.find('>');
        // An unfinished tag ends the page; the words gathered so far are kept.
        if (end == html.npos) break;
        collector.addTag(tagName(html.substr(1, end - 1)));
        html.remove_prefix(end + 1);
    }
    return collector.text();
}

}  // namespace kavo::desktop
