// The account dialog. It picks a gateway and connects to it, with the account typed here or the one that the store
// channel's SDK has delivered; the login itself follows from the server's hello.
#pragma once

#include "core/login/GatewayList.h"
#include "core/login/LoginMessages.h"
#include "ui/ILayer.h"

namespace kavo {

class EditBox;
struct CHttpHandle;

class CLayerLoginDlg : public ILayer {
public:
    static Ref<CLayerLoginDlg> create() { return makeInitialized<CLayerLoginDlg>(); }
    bool init();

    // Showing and hiding both fetch the gateway list anew.
    void ShowLayerDlg(bool show);
    void httpDownGatWayList();
    const GatWayCell& gateway() const { return m_gateway; }

    void fillBoxes(const Credentials& credentials);

    void update(float dt) override;

private:
    void addDoor();
    void addButtons();
    void addBoxes();
    void ShowLoginEdit();
    void onHttpGatWayCompleted(const CHttpHandle& download);

    void OnLoginClick();
    void OnCloseClick();
    void OnRegisterClick();
    void connect() const;

    EditBox* m_accountBox = nullptr;
    EditBox* m_passwordBox = nullptr;
    GatWayCell m_gateway;
};

}  // namespace kavo
