// The start screen, whose one button leads to the login.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

class MenuItem;

class CLayerLogin : public ILayer {
public:
    static Ref<CLayerLogin> create() { return makeInitialized<CLayerLogin>(); }
    bool init();

    void EnbleBtnLogin(bool enabled);
    void ShowLayerLogin(bool show) { setVisible(show); }

private:
    void OnStartClick();

    MenuItem* m_startButton = nullptr;
};

}  // namespace kavo
