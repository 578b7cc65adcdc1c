// Linear searches of a table or any other list. The row found is const when the list is.
#pragma once

#include <type_traits>

namespace kavo {

// The first row that `matches`, or null.
template <typename Rows, typename Predicate>
auto findRow(Rows& rows, Predicate matches) -> decltype(&rows[0]) {
    for (auto& row : rows) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

// The first row whose field has that value, or null.
template <typename Rows, typename Row, typename Key>
auto findRow(Rows& rows, Key Row::*field, std::type_identity_t<Key> value) {
    return findRow(rows, [&](const Row& row) { return row.*field == value; });
}

template <typename Rows, typename Predicate>
auto findLastRow(Rows& rows, Predicate matches) -> decltype(&rows[0]) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (matches(*row)) return &*row;
    }
    return nullptr;
}

template <typename Rows, typename Row, typename Key>
auto findLastRow(Rows& rows, Key Row::*field, std::type_identity_t<Key> value) {
    return findLastRow(rows, [&](const Row& row) { return row.*field == value; });
}

}  // namespace kavo
