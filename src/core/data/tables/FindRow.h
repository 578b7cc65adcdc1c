// Linear searches of a table.
#pragma once

#include <type_traits>
#include <vector>

namespace kavo {

// The first row that `matches`, or null.
template <typename Row, typename Predicate>
const Row* findRow(const std::vector<Row>& rows, Predicate matches) {
    for (const Row& row : rows) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

// The first row whose field has that value, or null.
template <typename Row, typename Key>
const Row* findRow(const std::vector<Row>& rows, Key Row::*field, std::type_identity_t<Key> value) {
    return findRow(rows, [&](const Row& row) { return row.*field == value; });
}

template <typename Row, typename Predicate>
const Row* findLastRow(const std::vector<Row>& rows, Predicate matches) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (matches(*row)) return &*row;
    }
    return nullptr;
}

template <typename Row, typename Key>
const Row* findLastRow(const std::vector<Row>& rows, Key Row::*field, std::type_identity_t<Key> value) {
    return findLastRow(rows, [&](const Row& row) { return row.*field == value; });
}

}  // namespace kavo
