// The monthly sign-in: a calendar of rewards, of which the player claims the next one once a day.
#pragma once

#include "shop/rewards/SuccessEffects.h"
#include "shop/signin/DayCell.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSigninDlg : public LayerDlg, public DlgBase {
public:
    enum Tag { kCloseButton = 1, kHelpButton = 2, kFirstDay = 1001 };

    static Ref<CLayerSigninDlg> create() { return makeInitialized<CLayerSigninDlg>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    // False, and nothing changes, when the reply is cut short.
    bool readProgress(Packet& packet);
    // Days are counted from 0.
    DayState stateOf(std::uint32_t day) const;
    void initDays();

    void onClickSign(std::uint32_t day, std::uint32_t vipLevel);
    void askAboutVip(std::uint32_t vipLevel);
    static void signToday();
    void showExplain();
    void CloseDlg();

    Menu* m_dayMenu = nullptr;
    std::uint32_t m_daysSigned = 0;
    SuccessEffects m_success;
};

}  // namespace kavo
