#include "social/contest/CLayerMainNotice.h"

#include "main/CStateMain.h"
#include "social/contest/CityWidgets.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kCloseButton = 2, kMapButton = 3, kCityName = 4, kFigure = 5 };

// The notice often arrives while the chat panel is open, since that is where a player asks for it, and it is drawn
// over the panel: it takes touches before the panel's -99999 too, or it would look tappable and do nothing.
constexpr int kAboveChatPriority = -100000;

}  // namespace

bool CLayerMainNotice::init() {
    buildScreen({.file = "battlemap/mainnotice.xml", .animLayer = "layermainnotice", .menuZ = 1});
    setModal(kAboveChatPriority);
    setZOrder(4000);
    bindCloseButton(this, kCloseButton);
    bindButton(this, kMapButton, [this] {
        if (CStateMain* state = mainState()) {
            state->CloseLayerChat();
            state->GotoBattleMap();
        }
        removeFromParent();
    });
    return true;
}

void CLayerMainNotice::SetDetail(std::uint32_t figure, std::uint32_t cityId) {
    setFigure(this, kFigure, figure);
    setText(this, kCityName, cityName(cityId));
}

}  // namespace kavo
