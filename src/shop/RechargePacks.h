// The crystal packs that every store channel sells. The app shell and the server know a pack by its index.
#pragma once

#include <array>
#include <cstdint>

namespace kavo {

struct RechargePack {
    std::uint32_t price;  // in yuan
    std::uint32_t crystals;
};

inline constexpr std::array<RechargePack, 7> kRechargePacks{
    {{6, 60}, {30, 300}, {50, 500}, {98, 980}, {198, 1980}, {328, 3280}, {648, 6480}}};

}  // namespace kavo
