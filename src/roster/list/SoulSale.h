// The rules and the request of selling war souls.
#pragma once

#include <string_view>
#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

class CMyInfo;
class Packet;

// The key of the tip that says why the war soul cannot be sold; empty when it can.
std::string_view saleRefusal(const CMyInfo& player, const std::vector<std::uint32_t>& partners,
                             const ObjectUnitInfo& unit);

// The gold that the war souls fetch together.
std::uint32_t salePrice(const std::vector<ObjectUnitInfo>& units);

Packet sellUnitsRequest(const std::vector<std::uint32_t>& uids);

}  // namespace kavo
