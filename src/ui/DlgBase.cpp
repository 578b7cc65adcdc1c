/*
 * Binds registration to the object's lifetime. The destructor leaves the registry that was joined,
 * even if another state is current by then.
 */
#include "ui/DlgBase.h"

#include "core/state/CStateMgr.h"
#include "ui/CNetMsgDelegate.h"

namespace kavo {

DlgBase::DlgBase() {
    dlgRegisterParserMsg();
}

DlgBase::~DlgBase() {
    dlgUnRegisterParserMsg();
}

void DlgBase::dlgRegisterParserMsg() {
    // Without a current state that is a `CNetMsgDelegate`, the dialog stays unregistered.
    if (auto* registry = g_pStateMgr ? g_pStateMgr->currentAs<CNetMsgDelegate>() : nullptr) registry->registerDlg(this);
}

void DlgBase::dlgUnRegisterParserMsg() {
    if (m_registry) m_registry->unregisterDlg(this);
}

}  // namespace kavo
