/*
 * Each call works on one node, in the direction set by whichever of the two pointers is not null:
 * `m_out` saves, `m_in` loads.
 */
#include "server/Archive.h"

#include <nlohmann/json.hpp>

namespace kavo::server {

std::int64_t Archive::number(std::int64_t value) {
    if (m_out) *m_out = value;
    return m_in && m_in->is_number_integer() ? m_in->get<std::int64_t>() : value;
}

void Archive::text(std::string& value) {
    if (m_out) *m_out = value;
    if (m_in && m_in->is_string()) m_in->get_to(value);
}

std::size_t Archive::listSize(std::size_t size) {
    // The list starts as that many nulls, since `at` in `element` only reaches places that exist,
    // and is then filled in place.
    if (m_out) *m_out = nlohmann::json::array_t(size);
    if (!m_in) return size;
    return m_in->is_array() ? m_in->size() : 0;
}

std::optional<Archive> Archive::member(const char* name) {
    if (m_out) return savingTo((*m_out)[name]);
    if (!m_in->contains(name)) return std::nullopt;
    return loadingFrom(m_in->at(name));
}

Archive Archive::element(std::size_t index) {
    return m_out ? savingTo(m_out->at(index)) : loadingFrom(m_in->at(index));
}

}  // namespace kavo::server
