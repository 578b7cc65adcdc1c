// The war souls that stand by the battle team as its partners.
#pragma once

#include <cstdint>
#include <vector>

#include "main/CProtocolClientSyn.h"

namespace kavo {

class CPartnerInfo : public CProtocolClientSyn {
public:
    struct Entry {
        std::uint8_t slot = 0;
        std::uint32_t uid = 0;

        bool operator==(const Entry&) const = default;
    };

    CPartnerInfo();

    void write(Packet& packet) const override;
    // Appends to `entries`.
    void read(Packet& packet) override;

    std::vector<Entry> entries;
};

// The `uid`s of the player's own partners.
inline std::vector<std::uint32_t> g_vecMyPartner;

}  // namespace kavo
