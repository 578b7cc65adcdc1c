// Says which visible node a test means.
//
//     tag(101).in<CLayerShop>()            picture("etc/main_back.png")
//     text("Sell").in(tag(kDialog))        ofClass<CAvtIcon>().nth(2)
//     textKey("shop_viptext", 5, 50, 6)    button("shop/store_buy.png").beside(text("980"))
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VisibleNodes.h"
#include "scene/Node.h"
#include "ui/text/TextTable.h"

namespace kavo::test {

class Query;
template <class T>
Query ofClass();

// Of several nodes that match, it means the one drawn last, unless `nth` or `beside` chooses another.
class Query {
public:
    using Test = std::function<bool(const Node&)>;

    Query(std::string description, Test test);

    // Only nodes somewhere below one that `ancestor` matches.
    Query in(const Query& ancestor) const;
    Query in(const Node& ancestor) const;
    template <class Screen>
    Query in() const {
        return in(ofClass<Screen>());
    }
    // Only nodes that `other` matches as well.
    Query with(const Query& other) const;
    // Counts from 0 in reading order: top to bottom, then left to right.
    Query nth(std::size_t index) const;
    // The match nearest to another node, such as the button in the row that shows a name.
    Query beside(const Query& neighbour) const;

    // What matches now, in drawing order.
    std::vector<desktop::VisibleNode> matches() const;
    const std::string& description() const { return m_description; }

private:
    using Nodes = std::vector<desktop::VisibleNode>;
    // Narrows `found` down; `all` is everything visible.
    using Step = std::function<void(Nodes& found, const Nodes& all)>;

    Query then(const std::string& description, Step step) const;
    Nodes select(const Nodes& all) const;

    std::string m_description;
    std::vector<Step> m_steps;
};

template <class T>
Query ofClass() {
    return {desktop::className(typeid(T)), [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }};
}

Query node(const Node& wanted);
Query tag(int wanted);
Query picture(const std::string& name);
// A button with this tag, or this normal picture.
Query button(int wantedTag);
Query button(const std::string& pictureName);
// The whole text, or a part of it.
Query text(const std::string& wanted);
Query textWith(const std::string& part);

// The text of a key of the text table, formatted with any arguments.
template <class... Args>
Query textKey(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return text(getStringByName(key));
    } else {
        return text(formatKey(key, args...));
    }
}

}  // namespace kavo::test
