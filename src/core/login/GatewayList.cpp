#include "core/login/GatewayList.h"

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
        gateways.push_back({entry.text("hostname"), static_cast<std::uint16_t>(entry.integer("port"))});
    }
    if (gateways.empty()) return std::nullopt;

    rng::seed(static_cast<std::int32_t>(wallclock::microseconds() % kMicrosecondsPerSecond));
    return gateways[rng::below(static_cast<int>(gateways.size()))];
}

}  // namespace kavo
