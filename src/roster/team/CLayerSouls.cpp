#include "roster/team/CLayerSouls.h"

namespace kavo {

CLayerSouls::~CLayerSouls() = default;

}  // namespace kavo
