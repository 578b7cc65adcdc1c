/*
 * Keeps the list of dialogs that want server messages and hands each packet to them in order of
 * registration. Each link is stored on both sides, here and in the dialog's `m_registry`, so
 * either side may be destroyed first.
 */
#include "ui/CNetMsgDelegate.h"

#include <algorithm>

#include "core/net/Packet.h"
#include "scene/Node.h"
#include "ui/DlgBase.h"

namespace kavo {

CNetMsgDelegate::~CNetMsgDelegate() {
    for (DlgBase* dialog : m_dialogs) {
        if (dialog) dialog->m_registry = nullptr;
    }
}

void CNetMsgDelegate::registerDlg(DlgBase* dialog) {
    // Leaves the former registry first, this one included, so a dialog is never listed twice.
    dialog->dlgUnRegisterParserMsg();
    dialog->m_registry = this;
    m_dialogs.push_back(dialog);
}

void CNetMsgDelegate::unregisterDlg(DlgBase* dialog) {
    if (dialog->m_registry != this) return;
    dialog->m_registry = nullptr;
    // Nulling instead of erasing keeps the indices steady for a delivery that is under way.
    std::ranges::replace(m_dialogs, dialog, nullptr);
}

void CNetMsgDelegate::PaserSocket(Packet& packet) {
    const MessageId id = packet.id();
    const std::size_t registeredBefore = m_dialogs.size();
    // Goes by index, as a handler that opens a dialog may make the vector reallocate.
    for (std::size_t i = 0; i < registeredBefore; ++i) {
        DlgBase* dialog = m_dialogs[i];
        if (!dialog) continue;
        const NodeHold hold(dynamic_cast<Node*>(dialog));
        dialog->PaserMsg(packet.rewind(), id.main, id.sub);
    }
    std::erase(m_dialogs, nullptr);
}

}  // namespace kavo
