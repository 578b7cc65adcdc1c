/*
 * Reads the list file, keeps the entries that have both a host name and a port, and returns one of
 * them by a random index.
 */
#include "core/login/GatewayList.h"

#include <cstdlib>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "ui/layout/XmlAsset.h"

namespace kavo {

std::optional<GatWayCell> pickGateway(const std::string& listPath) {
    constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

    const XmlAsset list(listPath, kMaxGatewayListSize);
    std::vector<GatWayCell> gateways;
    for (const XmlElement& entry : list.elements()) {
        if (!entry.has("hostname") || !entry.has("port")) continue;
        // Decimal whatever the text looks like: "0x10" is port 0.
        const long port = std::strtol(entry.text("port").c_str(), nullptr, 10);
        gateways.push_back({entry.text("hostname"), static_cast<std::uint16_t>(port)});
    }
    // Leaving here means that the draw below has at least one gateway to pick from.
    if (gateways.empty()) return std::nullopt;

    // The seed is the microsecond part of the current second, 0 to 999999, which fits 32 bits.
    rng::seed(static_cast<std::int32_t>(wallclock::microseconds() % kMicrosecondsPerSecond));
    return gateways[rng::below(static_cast<int>(gateways.size()))];
}

}  // namespace kavo
