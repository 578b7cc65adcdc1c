/*
 * Builds queries as lists of steps that run one after another over the visible nodes. Each
 * narrowing call returns a copy with one more step, so a query can be kept and extended without
 * changing it. Nothing is looked up until matches() asks for the visible nodes; select() then
 * starts from all of them and lets the steps cut the list down. Order matters, since a step gets
 * only what the earlier ones left: nth() before with() counts other nodes than nth() after it.
 */
#include "support/Query.h"

#include <algorithm>
#include <cmath>

namespace kavo::test {
namespace {

using desktop::VisibleNode;

// The walk begins at the parent, so a node is not below itself.
bool isBelow(const Node& node, const Node* ancestor) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above == ancestor) return true;
    }
    return false;
}

Query anyButton() {
    return {"button", desktop::isButton};
}

}  // namespace

Query::Query(std::string description, Test test) : m_description(std::move(description)) {
    m_steps.push_back([test = std::move(test)](Nodes& found, const Nodes&) {
        std::erase_if(found, [&](const VisibleNode& visible) { return !test(*visible.node); });
    });
}

Query Query::then(const std::string& description, Step step) const {
    Query narrowed = *this;
    narrowed.m_description += description;
    narrowed.m_steps.push_back(std::move(step));
    return narrowed;
}

Query Query::in(const Query& ancestor) const {
    return then(" in " + ancestor.m_description, [ancestor](Nodes& found, const Nodes& all) {
        // Scopes come from everything visible, not from `found`, because an ancestor need not pass
        // this query's own test.
        const Nodes scopes = ancestor.select(all);
        std::erase_if(found, [&](const VisibleNode& visible) {
            return std::ranges::none_of(scopes, [&](const auto& scope) { return isBelow(*visible.node, scope.node); });
        });
    });
}

Query Query::in(const Node& ancestor) const {
    // Only the address is kept and compared, so the query does not keep the node alive.
    return with({"a place in " + desktop::className(ancestor),
                 [scope = &ancestor](const Node& node) { return isBelow(node, scope); }});
}

Query Query::with(const Query& other) const {
    return then(" with " + other.m_description, [other](Nodes& found, const Nodes& all) {
        // The other query's steps run on what is left here, so an nth() inside it counts within
        // `found`.
        for (const Step& step : other.m_steps) step(found, all);
    });
}

Query Query::nth(std::size_t index) const {
    return then(", number " + std::to_string(index), [index](Nodes& found, const Nodes&) {
        std::ranges::stable_sort(found, {}, [](const VisibleNode& visible) {
            // Rounding puts nodes whose centres differ by a fraction into one row: 99.8 and 100.2
            // both sort as 100, and then x decides.
            return std::pair(std::lround(visible.box.center().y), visible.box.x);
        });
        found = index < found.size() ? Nodes{found[index]} : Nodes();
    });
}

Query Query::beside(const Query& neighbour) const {
    return then(" beside " + neighbour.m_description, [neighbour](Nodes& found, const Nodes& all) {
        const Nodes neighbours = neighbour.select(all);
        // Both back() and ranges::min need a list that is not empty.
        if (neighbours.empty() || found.empty()) return found.clear();
        // Of several neighbours the one drawn last counts. At equal distances the candidate drawn
        // first wins, unless an earlier step changed the order.
        const auto distance = [to = neighbours.back().box.center()](const VisibleNode& visible) {
            return (visible.box.center() - to).length();
        };
        found = {std::ranges::min(found, {}, distance)};
    });
}

Query::Nodes Query::select(const Nodes& all) const {
    Nodes found = all;
    for (const Step& step : m_steps) step(found, all);
    return found;
}

std::vector<VisibleNode> Query::matches() const {
    return select(desktop::visibleNodes());
}

Query node(const Node& wanted) {
    return {"this " + desktop::className(wanted), [address = &wanted](const Node& node) { return &node == address; }};
}

Query tag(int wanted) {
    return {"tag " + std::to_string(wanted), [wanted](const Node& node) { return node.getTag() == wanted; }};
}

Query picture(const std::string& name) {
    return {"picture " + name, [name](const Node& node) { return desktop::pictureOf(node) == name; }};
}

Query button(int wantedTag) {
    return anyButton().with(tag(wantedTag));
}

Query button(const std::string& pictureName) {
    return anyButton().with(picture(pictureName));
}

Query text(const std::string& wanted) {
    // An empty text, as a missing key gives, would match every node that has none.
    return {"text \"" + wanted + '"',
            [wanted](const Node& node) { return !wanted.empty() && desktop::textOf(node) == wanted; }};
}

Query textWith(const std::string& part) {
    return {"text with \"" + part + '"',
            [part](const Node& node) { return !part.empty() && desktop::textOf(node).find(part) != part.npos; }};
}

}  // namespace kavo::test
