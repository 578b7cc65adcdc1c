/*
 * Shows the holdings, the gold and the price that the map passes to SetMapCount after a won duel,
 * and asks to occupy the city in g_mapid. It closes on the answer to an occupy request.
 */
#include "social/contest/CLayerDuelWin.h"

#include "core/net/MessageIds.h"
#include "social/contest/CityWidgets.h"
#include "social/contest/ContestMessages.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag {
    kCloseButton = 2,
    kOccupyButton = 3,
    kMainHeld = 5,
    kVassalHeld = 6,
    kMainLeft = 7,
    kVassalLeft = 8,
    kWonGold = 9,
    kPriceCaption = 10,
    kPrice = 11,
};

}  // namespace

bool CLayerDuelWin::init() {
    buildScreen({.file = "battlemap/duelwin.xml", .animLayer = "layerduelwin", .menuZ = 1});
    setTopmost();
    setZOrder(4000);
    bindCloseButton(this, kCloseButton);
    bindButton(this, kOccupyButton, [] { sendWithCircle(occupyRequest(g_mapid)); });
    return true;
}

void CLayerDuelWin::SetMapCount(int heldMain, int heldVassal, std::uint32_t gold, std::uint32_t price) {
    setFigure(this, kMainHeld, heldMain);
    setFigure(this, kVassalHeld, heldVassal);
    setFigure(this, kMainLeft, kMainCityLimit - heldMain);
    setFigure(this, kVassalLeft, kVassalCityLimit - heldVassal);
    setFigure(this, kWonGold, gold);
    setFigure(this, kPrice, price);
    // The price is shown only to a player who already holds a city: 0 and 0 hide it, 1 and 0 show
    // it.
    for (const int tag : {kPriceCaption, kPrice}) showWidget(this, tag, heldMain + heldVassal != 0);
}

void CLayerDuelWin::PaserMsg(Packet&, std::uint8_t main, std::uint8_t sub) {
    // Any result closes the dialog; the packet is not read here, and the map's onOccupied tells
    // the player the result.
    if (MessageId{main, sub} != msg::ContestOccupy) return;
    circlescene::hidecircle();
    removeFromParent();
}

}  // namespace kavo
