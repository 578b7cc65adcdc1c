// Saves a value to JSON or loads it back, from one description of its fields:
//
//     void describe(Archive& archive, WellState& well) { archive("wishes", well.wishes)("coins", well.coins); }
//
// A field can be a number, an enumeration, a string, a vector, array, set or map of such, or a described record.
// Loading leaves a field as it is when the file lacks it or holds something else, so records can gain fields freely.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kavo::server {

class Archive {
public:
    static Archive savingTo(nlohmann::json& node) { return {&node, nullptr}; }
    static Archive loadingFrom(const nlohmann::json& node) { return {nullptr, &node}; }

    template <class T>
    Archive& operator()(const char* name, T& field) {
        if (auto child = member(name)) child->transfer(field);
        return *this;
    }

    template <class T>
    void transfer(T& value) {
        // NOLINTNEXTLINE(bugprone-branch-clone): a false alarm, on the branches that an instantiation discards
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<T>(number(static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_same_v<T, std::string>) {
            text(value);
        } else if constexpr (requires { typename T::mapped_type; }) {
            transferAsList<std::pair<typename T::key_type, typename T::mapped_type>>(value);
        } else if constexpr (requires { typename T::key_type; }) {
            transferAsList<typename T::key_type>(value);
        } else if constexpr (requires { value.first, value.second; }) {
            (*this)("key", value.first)("value", value.second);
        } else if constexpr (requires { value.data(); }) {
            transferList(value);
        } else {
            describe(*this, value);
        }
    }

private:
    Archive(nlohmann::json* out, const nlohmann::json* in) : m_out(out), m_in(in) {}

    template <class List>
    void transferList(List& items) {
        const std::size_t count = listSize(items.size());
        if constexpr (requires { items.resize(count); }) items.resize(count);
        for (std::size_t i = 0; i < count && i < items.size(); ++i) element(i).transfer(items[i]);
    }

    template <class Item, class Container>
    void transferAsList(Container& container) {
        std::vector<Item> items(container.begin(), container.end());
        transferList(items);
        if (m_in) container = Container(items.begin(), items.end());
    }

    // Each saves what it is given, or gives what is loaded.
    std::int64_t number(std::int64_t value);
    void text(std::string& value);
    std::size_t listSize(std::size_t size);

    std::optional<Archive> member(const char* name);
    Archive element(std::size_t index);

    nlohmann::json* m_out;
    const nlohmann::json* m_in;
};

}  // namespace kavo::server
