/*
 * Fills the card of another player in two steps: a name is asked for, and the matching reply later
 * sets the labels and the head icon. `m_lookup` links the two, and a message that yields no player
 * leaves the card as it was.
 */
#include "social/CLayerUserinfo.h"

#include "core/data/tables/Levels.h"
#include "core/data/tables/MapTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "shop/othuserinfo.h"
#include "social/PlayerPictures.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "world/StoryProgress.h"

namespace kavo {

bool CLayerUserinfo::init() {
    buildScreen({.file = "userinfo/userinfo.xml", .animLayer = "layeruserinfo", .menuZ = 50});
    bindCloseButton(this, kCloseButton);
    setTextKey(this, kFamily, "zanweikaifang");
    return true;
}

void CLayerUserinfo::SetUserName(std::string_view name) {
    m_lookup.ask(name);
}

void CLayerUserinfo::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::OtherPlayer) return;
    auto player = m_lookup.answer(packet);
    if (!player) return;
    // This word follows what `answer` has read, so it can be read only after that call.
    packet >> player->spareWord;
    setDetail(*player);
}

void CLayerUserinfo::setDetail(const othuserinfo& player) {
    for (const int tag : {kLevel, kFamily, kFirstFigure, kStage, kSecondFigure}) {
        setLabelBox(this, tag, {200, 0}, TextAlignment::Right);
    }
    setText(this, kName, player.name);
    setNumberText(this, kLevel, ExpToLevel(player.exp));
    setNumberText(this, kFirstFigure, player.shownValue1);
    setNumberText(this, kSecondFigure, player.shownValue2);
    // If no stage follows the player's last map, the label keeps its present text.
    if (const Mapdiaoluounit* stage = stageAfter(player.lastMapId)) setText(this, kStage, stage->name);
    setSpriteTexture(findWidget(this, kHeadIcon), headIconPicture(player.headIcon));
}

}  // namespace kavo
