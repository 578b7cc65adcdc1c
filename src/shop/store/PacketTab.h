// The shop's gift-pack ("libao") page: one pack for each VIP level, until it is bought.
#pragma once

#include "shop/store/ShopTab.h"

namespace kavo {

class ShopCatalogue;

class PacketTab : public ShopTab {
public:
    static constexpr int kVipButton = 84070;

    static Ref<PacketTab> create(PackViewer viewPack) { return makeInitialized<PacketTab>(std::move(viewPack)); }
    bool init(PackViewer viewPack);

    void RefreshPacket(const ShopCatalogue& catalogue);

private:
    Ref<Node> rowFor(const Item& pack);
    void OnVip();

    PackViewer m_viewPack;
};

}  // namespace kavo
