/*
 * Draws the main beast screen from the player's data, which it reads anew at each refresh and
 * never changes. init binds the widgets, then draws both positions and the energy. Later the
 * energy is redrawn on each update, but the positions only through RefreshSummon, which a
 * PlaceBeast message can trigger. Taps lead to other layers: an occupied position to its beast's
 * dialog, an empty one to the list, the buy button to the purchase.
 */
#include "equipment/beasts/CLayerZhs.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/Blinking.h"
#include "equipment/beasts/BeastCard.h"
#include "equipment/beasts/CLayerSummonList.h"
#include "equipment/beasts/CLayerZhsDlg.h"
#include "equipment/beasts/CLayerZhsckDlg2.h"
#include "ui/Modal.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

constexpr int kTagBase = 120000;
constexpr int kFirstPip = 120006;
enum Tag { kBackButton = 120003, kEnergy = 120004, kCountdown = 120005, kBuyButton = 120018 };

// The widgets of a battle position, in the order of their tags.
enum PositionWidget {
    kName,
    kLevel,
    kSkillValue,
    kEnergyCost,
    kExpBar,
    kDescription,
    kPicture,
    kButton,
    kSkillIcon,
    kEmptyMarker,
    // Counts the entries above and so has to stay last; tagOf uses it as the distance between the
    // two positions.
    kWidgetsPerPosition,
};

constexpr std::uint8_t kPositions[]{1, 2};

int tagOf(std::uint8_t position, PositionWidget which) {
    constexpr int kFirstPositionTag = 120022;
    // The picture of position 2 has the tag 120022 + 1 * 10 + 6 = 120038.
    return kFirstPositionTag + (position - 1) * kWidgetsPerPosition + which;
}

BeastCard cardOf(std::uint8_t position) {
    const auto tag = [position](PositionWidget which) { return tagOf(position, which); };
    return {.name = tag(kName),
            .level = tag(kLevel),
            .skillValue = tag(kSkillValue),
            .energy = tag(kEnergyCost),
            .skillIcon = tag(kSkillIcon),
            .picture = tag(kPicture),
            .pictureKind = BeastPicture::InPosition,
            .details = BeastCard::Details{tag(kExpBar), tag(kDescription)}};
}

}  // namespace

bool CLayerZhs::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "knight/zhs/zhs.xml", .tagBase = kTagBase, .menuZ = 1});
    bindCloseButton(this, kBackButton);
    onTap(widget<MenuItem>(this, kBuyButton), [this] { onBuyClick(); });
    // RefreshPoint only shows pips, so they have to start hidden.
    for (int pip = 0; pip < kMaxBeastEnergy; ++pip) hideWidget(this, kFirstPip + pip);
    for (const std::uint8_t position : kPositions) {
        cardOf(position).prepare(*this);
        onTap(widget<MenuItem>(this, tagOf(position, kButton)), [this, position] { onPositionClick(position); });
    }
    RefreshSummon();
    RefreshPoint();
    return true;
}

void CLayerZhs::RefreshSummon() {
    for (const std::uint8_t position : kPositions) showPosition(position);
}

void CLayerZhs::showPosition(std::uint8_t position) {
    // GetSummonByPos is given positions counted from 0, while the screen counts from 1.
    const Summmon* beast = g_pMyInfo->GetSummonByPos(position - 1);
    Node* picture = widget(this, tagOf(position, kPicture));
    showWidget(this, tagOf(position, kEmptyMarker), !beast);
    if (beast) {
        cardOf(position).show(*this, *beast);
        stopBlinking(*picture);
    } else {
        // The card leaves the picture alone when it is cleared, so the blinking prompt has to
        // replace it here.
        cardOf(position).clear(*this);
        setSpriteTexture(picture, "knight/zhs/knight_summon_edit_choose.png");
        startBlinking(*picture);
    }
}

void CLayerZhs::RefreshPoint() {
    const SummonBeasts& beasts = g_pMyInfo->beasts;
    setText(this, kEnergy, formatText("%d/%d", beasts.energy, beasts.capacity));
    setText(this, kCountdown, minutesSeconds(beasts.nextEnergy.secondsLeft));
    // Without the limit, energy above 12 would run past the pips to the buy button: 120006 + 12 =
    // 120018.
    for (int pip = 0; pip < std::min(beasts.energy, kMaxBeastEnergy); ++pip) showWidget(this, kFirstPip + pip);
}

void CLayerZhs::update(float dt) {
    LayerDlg::update(dt);
    RefreshPoint();
}

void CLayerZhs::onPositionClick(std::uint8_t position) {
    // An id of 0 marks an empty position.
    if (const std::uint32_t beastId = g_pMyInfo->beasts.placed[position - 1]) {
        openModal(this, CLayerZhsckDlg2::create(position, beastId), {.z = 2});
    } else {
        addChild(CLayerSummonList::create(CLayerSummonList::Mode{position}), 2);
    }
}

void CLayerZhs::onBuyClick() {
    // The dialog counts on room for at least one more point, so it does not open at full capacity.
    if (g_pMyInfo->beasts.capacity < kMaxBeastEnergy) openModal(this, CLayerZhsDlg::create(), {.z = 1});
}

void CLayerZhs::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // The comparison comes first so that the byte is taken only from a PlaceBeast packet.
    if (MessageId{main, sub} == msg::PlaceBeast && packet.readU8() == 0) RefreshSummon();
}

}  // namespace kavo
