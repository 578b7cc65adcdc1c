// The base of protocol records that know their own message id.
#pragma once

#include "core/net/MessageId.h"

namespace kavo {

class Packet;

class CProtocolClientSyn {
public:
    explicit CProtocolClientSyn(MessageId id = {}) : m_id(id) {}
    virtual ~CProtocolClientSyn() = default;

    // Writes the id; a derived record adds its body.
    virtual void write(Packet& packet) const;
    // Reads the body. The id has been read by then.
    virtual void read(Packet&) {}

private:
    MessageId m_id;
};

}  // namespace kavo
