#include "social/contest/CLayerMainNotice.h"

#include "main/CStateMain.h"
#include "social/contest/CityWidgets.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kCloseButton = 2, kMapButton = 3, kCityName = 4, kFigure = 5 };

}  // namespace

bool CLayerMainNotice::init() {
    buildScreen({.file = "battlemap/mainnotice.xml", .animLayer = "layermainnotice", .menuZ = 1});
    setTopmost();
    setZOrder(4000);
    bindCloseButton(this, kCloseButton);
    bindButton(this, kMapButton, [this] {
        if (CStateMain* state = mainState()) state->GotoBattleMap();
        removeFromParent();
    });
    return true;
}

void CLayerMainNotice::SetDetail(std::uint32_t figure, std::uint32_t cityId) {
    setFigure(this, kFigure, figure);
    setText(this, kCityName, cityName(cityId));
}

}  // namespace kavo
