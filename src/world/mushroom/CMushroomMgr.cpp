/*
 * Stores the stock of mushrooms and routes the field's replies to the open screen.
 */
#include "world/mushroom/CMushroomMgr.h"

#include "core/net/Requests.h"

namespace kavo {

CMushroomMgr::CMushroomMgr() {
    sendRequest(msg::MushroomStock);
}

void CMushroomMgr::parseMsg(Packet& packet, std::uint8_t sub) {
    if (sub == msg::MushroomStock.sub) {
        // Reading into a copy keeps the old stock intact if the reply is short.
        auto counts = stock;
        packet >> counts;
        // Its missing counts would read as an empty stock.
        if (packet.wasShort()) return;
        stock = counts;
    }
    // Comes after the stock is stored, so the counts stay current without a screen too.
    if (!m_screen) return;
    switch (sub) {
        case msg::MushroomField.sub: m_screen->onMushroomInfo(packet); break;
        case msg::MushroomUseMedicine.sub: m_screen->onMushroomBegin(packet); break;
        case msg::MushroomPick.sub: m_screen->onMushroomPick(packet); break;
        case msg::MushroomRipen.sub: m_screen->onMushroomFinish(packet); break;
        case msg::MushroomStock.sub: m_screen->onMushroomBag(); break;
        default: break;
    }
}

}  // namespace kavo
