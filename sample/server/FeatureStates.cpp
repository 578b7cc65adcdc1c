/*
 * Writes the feature records to one JSON object and reads them back, passing on unchanged those
 * that no feature has asked for.
 */
#include "server/FeatureStates.h"

#include <nlohmann/json.hpp>

namespace kavo::server {

void FeatureStates::save(nlohmann::json& node) {
    node = nlohmann::json::object();
    for (auto& [name, slot] : m_slots) {
        if (slot.state.has_value()) {
            slot.transfer(Archive::savingTo(node[name]), slot.state);
        } else {
            // No feature has called `get` for this slot, so it came from `load`, which fills
            // `saved`.
            node[name] = *slot.saved;
        }
    }
}

void FeatureStates::load(const nlohmann::json& node) {
    // Destroys the live records too, so references from an earlier `get` must not be used after
    // this.
    m_slots.clear();
    for (const auto& [name, saved] : node.items()) m_slots[name].saved = std::make_shared<nlohmann::json>(saved);
}

}  // namespace kavo::server
