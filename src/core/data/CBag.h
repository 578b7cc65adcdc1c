// How many of each counted item (the mushroom field's medicines) the player holds. Reached through `CSingleton`.
#pragma once

#include <cstdint>
#include <map>

namespace kavo {

class Packet;

class CBag {
public:
    // Asks the server for the counts.
    CBag();

    std::uint32_t getItemCount(std::uint32_t id) const;

    // Takes `msg::ItemCounts` and `msg::ItemCountChanged`.
    void parseMsg(Packet& packet, std::uint8_t sub);

private:
    std::map<std::uint32_t, std::uint32_t> m_counts;
};

}  // namespace kavo
