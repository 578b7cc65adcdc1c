// Sends the many requests that consist of nothing but their id.
#pragma once

#include <initializer_list>

#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"

namespace kavo {

inline void sendRequest(MessageId id) {
    g_pNetMsgHandler->SendMsg(Packet(id));
}

inline void sendRequests(std::initializer_list<MessageId> ids) {
    for (const MessageId id : ids) sendRequest(id);
}

}  // namespace kavo
