#include "core/net/DeviceId.h"

#include <fmt/format.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <string_view>

#include "core/net/ODSocket.h"

namespace kavo {

std::string getMobileId() {
    constexpr std::size_t kAddressSize = 6;
    const ODSocket probe(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    for (const std::string_view name : {"wlan0", "eth0"}) {
        ifreq request{};
        name.copy(request.ifr_name, IFNAMSIZ - 1);
        if (ioctl(probe.descriptor(), SIOCGIFHWADDR, &request) != 0) continue;
        const auto* address = reinterpret_cast<const std::uint8_t*>(request.ifr_hwaddr.sa_data);
        return fmt::format("{}_{:02X}", name, fmt::join(address, address + kAddressSize, ":"));
    }
    return "android";
}

}  // namespace kavo
