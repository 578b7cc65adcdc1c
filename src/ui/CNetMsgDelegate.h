// The second base of the game states that pass server messages on to their dialogs.
#pragma once

#include <vector>

namespace kavo {

class DlgBase;
class Packet;

class CNetMsgDelegate {
public:
    CNetMsgDelegate() = default;
    CNetMsgDelegate(const CNetMsgDelegate&) = delete;
    CNetMsgDelegate& operator=(const CNetMsgDelegate&) = delete;
    virtual ~CNetMsgDelegate();

    void registerDlg(DlgBase* dialog);
    void unregisterDlg(DlgBase* dialog);

    // Hands the message to every dialog, oldest first. A handler may open and close dialogs, itself included: one
    // that is closed is skipped, and one that is opened sees only later messages.
    void PaserSocket(Packet& packet);

private:
    // A dialog that has gone leaves a null behind until the next delivery ends.
    std::vector<DlgBase*> m_dialogs;
};

}  // namespace kavo
