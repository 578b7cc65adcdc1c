// The registration dialog, which the account dialog opens over itself.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class EditBox;

class LayerRegisterNor : public LayerDlg, public DlgBase {
public:
    static Ref<LayerRegisterNor> create() { return makeInitialized<LayerRegisterNor>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void onRegisterNorClicked();
    void onBackClicked();

    EditBox* m_accountBox = nullptr;
    EditBox* m_passwordBox = nullptr;
    EditBox* m_confirmationBox = nullptr;
};

}  // namespace kavo
