// The first receiver of every server message. It finishes the key agreement and the silent login after a lost
// connection, keeps the models that many screens share up to date, and then hands the message to the current state.
#pragma once

#include <memory>

namespace kavo {

class Packet;

class CNetMsgMgr {
public:
    void PaserMsg(Packet& packet);
};

extern std::unique_ptr<CNetMsgMgr> g_pNetMsgMgr;

}  // namespace kavo
