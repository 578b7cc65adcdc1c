// The choice of the first hero. The four classes stand in a dark row, and the chosen one lands in front and attacks.
#pragma once

#include <array>

#include "ui/LayerDlg.h"

namespace kavo {

class MenuItem;

class CLayerUnitSelect : public LayerDlg {
public:
    // Each class has two buttons; these are the first class's, and those of the others follow.
    enum Button { kClassButton = 1503, kFigureButton = 1803, kOkButton = 1508 };

    static Ref<CLayerUnitSelect> create() { return makeInitialized<CLayerUnitSelect>(); }
    bool init();

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void callback_avatar(CAvatar* figure, unsigned event, int index) override;

private:
    static constexpr int kClassCount = 4;
    static constexpr int kNoClass = -1;

    struct Figures {
        CAvatar* small = nullptr;
        CAvatar* large = nullptr;  // has the effect set
    };

    // One figure's flight into or out of the screen.
    struct Flight {
        CAvatar* figure = nullptr;  // without one the time just passes
        float fromY = 0;
        float toY = 0;
    };

    void addClass(int index);
    CAvatar* addFigure(std::uint32_t unitId, Point at, int z);
    void OnBtnDiziClick(int index);
    void changePos();
    void updateEft(float dt);
    void onOKClick(MenuItem& button);

    std::array<Figures, kClassCount> m_figures;
    int m_chosen = kNoClass;
    // What remains of the exchange of figures, in order.
    std::vector<Flight> m_flights;
    float m_flightSeconds = 0;
};

}  // namespace kavo
