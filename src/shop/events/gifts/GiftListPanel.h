// A panel whose list of claimable gifts follows the server's gift definitions.
#pragma once

#include "shop/events/ActivityPanel.h"

namespace kavo {

struct BonusDetail;

class GiftListPanel : public ActivityPanel {
public:
    static constexpr int kGiftList = 4;

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

protected:
    virtual void refreshList() = 0;

    static void addGiftButton(Node& card, Point at, const BonusDetail& gift, bool claimable);
};

}  // namespace kavo
