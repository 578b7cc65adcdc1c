// The VIP screen: the player's level, progress and gift pack on one page, the privileges of every level on the other.
// It brings its own z-order and touch priority, so its opener only adds it.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class NineSlice;
struct VipProgress;

class CLayerVip : public LayerDlg {
public:
    enum Tag {
        kVipPagePanel = 6536,
        kPrivilegeList = 6537,
        kVipPageMark = 6550,
        kPrivilegePageMark = 6551,
        kVipPageButton = 6600,
        kPrivilegePageButton = 6601,
        kLevelIcon = 6700,
        kBarTrack = 6701,
        kHeadline = 6702,
        kPackPanel = 6703,
        kPackLevelIcon = 6704,
        kPackPicture = 6705,
        kPackText = 6706,
        kShopButton = 6707,
        kCloseButton = 6708,
        kNextLevelPanel = 6709,
        kProgressText = 6710,
        // In the list's rows; each row's tags are one higher than those of the row before.
        kRowFirstText = 6801,
        kRowSecondText = 6850,
        kNextFirstText = 6901,
        kNextSecondText = 6902,
    };

    static Ref<CLayerVip> create() { return makeInitialized<CLayerVip>(); }
    bool init();

private:
    enum class Page { Vip, Privileges };

    void fillPrivileges();
    void refreshInterface(Page page);
    void showProgress(const VipProgress& vip);
    void showGiftPack(unsigned level);
    void showNextLevel(const VipProgress& vip);
    void onGotoShopClick();

    NineSlice* m_bar = nullptr;
};

}  // namespace kavo
