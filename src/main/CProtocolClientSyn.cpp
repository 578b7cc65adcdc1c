/*
 * Puts the message id, main before sub, ahead of any body.
 */
#include "main/CProtocolClientSyn.h"

#include "core/net/Packet.h"

namespace kavo {

void CProtocolClientSyn::write(Packet& packet) const {
    packet << m_id.main << m_id.sub;
}

}  // namespace kavo
