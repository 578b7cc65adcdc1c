#include "roster/team/CLayerLittlePartner.h"

namespace kavo {

CLayerLittlePartner::~CLayerLittlePartner() = default;

}  // namespace kavo
