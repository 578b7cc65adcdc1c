// Finds rows of a list by a key field, for a batch of lookups into a list that may grow meanwhile. A small batch
// searches the list each time; a large one indexes it once, so that no batch costs more than a few passes over it.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/data/tables/FindRow.h"

namespace kavo {

template <class Row, class Key>
class KeyFinder {
public:
    static constexpr std::size_t kSearchedBatch = 16;

    KeyFinder(std::vector<Row>& rows, Key Row::*key, std::size_t lookups) : m_rows(rows), m_key(key) {
        m_indexed = lookups > kSearchedBatch;
        indexNewRows();
    }

    Row* find(const Key& value) {
        if (!m_indexed) return findRow(m_rows, m_key, value);
        const auto held = m_index.find(value);
        return held == m_index.end() ? nullptr : &m_rows[held->second];
    }

    // After whatever may have appended rows.
    void indexNewRows() {
        if (!m_indexed) return;
        for (; m_indexedRows < m_rows.size(); ++m_indexedRows)
            m_index.emplace(m_rows[m_indexedRows].*m_key, m_indexedRows);
    }

private:
    std::vector<Row>& m_rows;
    Key Row::*m_key;
    bool m_indexed = false;
    std::size_t m_indexedRows = 0;
    std::unordered_map<Key, std::size_t> m_index;
};

}  // namespace kavo
