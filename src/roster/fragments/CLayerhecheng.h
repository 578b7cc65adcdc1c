// The screen that lists the player's fragments and composes (hecheng) war souls from them.
#pragma once

#include "roster/FragInfo.h"
#include "roster/fragments/FragmentPage.h"

namespace kavo {

class CLayerhecheng : public FragmentPage {
public:
    enum Tag { kList = 3, kEmptyHint = 4, kDecomposeButton = 5 };

    static Ref<CLayerhecheng> create() { return makeInitialized<CLayerhecheng>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void OnGotoFragClick();
    void RefreshList();
    static Ref<Node> makeFragmentRow(const FragInfo& held);
    static void OnGetClick(std::uint32_t fragmentId);
};

}  // namespace kavo
