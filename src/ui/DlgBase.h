// The second base of a dialog that receives server messages. It is registered, for as long as it exists, with the
// game state that was current when it was made; only the login and main states deliver to dialogs.
#pragma once

#include <cstdint>

namespace kavo {

class CNetMsgDelegate;
class Packet;

class DlgBase {
public:
    DlgBase();
    DlgBase(const DlgBase&) = delete;
    DlgBase& operator=(const DlgBase&) = delete;
    virtual ~DlgBase();

    // Called for every message, with the read position at the start of the payload.
    virtual void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) = 0;

private:
    friend class CNetMsgDelegate;

    void dlgRegisterParserMsg();
    void dlgUnRegisterParserMsg();

    // Cleared by a registry that goes first.
    CNetMsgDelegate* m_registry = nullptr;
};

}  // namespace kavo
