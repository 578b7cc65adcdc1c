// The base of the screens that the activity hub shows below its list of activities.
#pragma once

#include "render/TextAlignment.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class ActivityPanel : public LayerDlg, public DlgBase {
public:
    static constexpr int kZOrder = 1000;

    // Whoever adds a panel, it stands in front once it is shown.
    void onEnter() override;
    void PaserMsg(Packet&, std::uint8_t, std::uint8_t) override {}

protected:
    void buildPanel(std::string_view layout, std::string_view animLayer = {}, int menuZ = 200);
    void bindRechargeButton(int tag);
    // Gives a label of the layout a box of that width to align its text in.
    void boxLabel(int tag, float width, TextAlignment alignment = TextAlignment::Center);
};

}  // namespace kavo
