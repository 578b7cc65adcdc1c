// The part of an account that belongs to single features. A feature declares its record beside its handlers:
//
//     struct WellState {
//         static constexpr const char* kName = "well";  // its key in the accounts file
//         DailyCount wishes;
//     };
//     void describe(Archive& archive, WellState& well) { archive("wishes", well.wishes); }
//
//     WellState& well = context.account.features.get<WellState>();
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "server/Archive.h"

namespace kavo::server {

class FeatureStates {
public:
    // The saved record, or a default one when the account has none yet.
    template <class State>
    State& get() {
        Slot& slot = m_slots[State::kName];
        if (!slot.state.has_value()) {
            slot.state = State{};
            slot.transfer = [](Archive archive, std::any& state) { archive.transfer(std::any_cast<State&>(state)); };
            if (slot.saved) slot.transfer(Archive::loadingFrom(*slot.saved), slot.state);
        }
        return std::any_cast<State&>(slot.state);
    }

    void save(nlohmann::json& node);
    void load(const nlohmann::json& node);

private:
    // A record's type is unknown until its feature first asks for it; until then it stays as it was loaded.
    struct Slot {
        std::shared_ptr<const nlohmann::json> saved;
        std::any state;
        void (*transfer)(Archive, std::any&) = nullptr;
    };

    std::map<std::string, Slot> m_slots;
};

}  // namespace kavo::server
