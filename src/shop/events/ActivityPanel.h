// The base of the screens that the activity hub shows below its list of activities.
#pragma once

#include "render/TextAlignment.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class ActivityPanel : public LayerDlg, public DlgBase {
public:
    static constexpr int kZOrder = 1000;

    // The rows of a panel's lists take touches only within a rectangle of the screen that is measured from its
    // top-left corner, as the designer measures; the engine's touches are measured from the bottom left.
    static constexpr Rect rowTouchArea(Rect fromTop) {
        return {fromTop.x, kDesignSize.height - fromTop.y - fromTop.height, fromTop.width, fromTop.height};
    }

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
