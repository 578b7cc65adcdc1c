/*
 * Feeds a chosen beast with mushrooms from the shared stock. refreshSummon sets the beast; until
 * then m_beastIndex is empty and the food buttons send nothing. feed only sends a request: stock,
 * experience and level change in onFed, when the reply arrives. Since the stock is shared, Refresh
 * also runs on a MushroomStock message and when the animation layer is refreshed.
 */
#include "equipment/beasts/CLayerZhsDevelop.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "equipment/Blinking.h"
#include "equipment/beasts/BeastCard.h"
#include "equipment/beasts/BeastMessages.h"
#include "equipment/beasts/CLayerSummonList.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "world/mushroom/CMushroomMgr.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 150000,
    kBackButton = 150003,
    kUseAllButton = 150012,
    kMushroomScreenButton,
    kPickButton,
    kPickHint,
    kNoBeastMarker = 150029,
};

constexpr BeastCard kCard{.name = 150022,
                          .level = 150023,
                          .skillValue = 150024,
                          .energy = 150025,
                          .skillIcon = 150028,
                          .picture = 150016,
                          .pictureKind = BeastPicture::Large,
                          .details = BeastCard::Details{.expBar = 150026, .description = 150027}};

struct Food {
    std::uint8_t feedCode;
    int countLabel;
    int button;
    Point at;
};

// In the order of the stock.
constexpr Food kFoods[kMushroomKinds]{
    {1, 150004, 150008, {308, 470}},
    {2, 150005, 150009, {411, 470}},
    {3, 150006, 150010, {308, 369}},
    {4, 150007, 150011, {411, 369}},
};

constexpr std::string_view kMushroomMovement = "idle_2";
constexpr int kChildScreenZ = 3;

// Code 1 stands for stock[0]. The argument has to be an entry of kFoods, as a code of
// kFeedEverything would give index -1.
std::uint32_t& stockOf(const Food& food) {
    return mushrooms().stock[food.feedCode - 1];
}

bool isInStock(std::uint8_t feedCode) {
    return std::ranges::any_of(kFoods, [feedCode](const Food& food) {
        // For kFeedEverything one kind in stock is enough, while code 3 looks only at stock[2].
        return (feedCode == kFeedEverything || feedCode == food.feedCode) && stockOf(food) != 0;
    });
}

void takeFromStock(std::uint8_t feedCode) {
    // No entry of kFoods has this code, so the loop below then takes nothing more.
    if (feedCode == kFeedEverything) mushrooms().stock = {};
    for (const Food& food : kFoods) {
        // The counts are unsigned, and taking one from 0 would wrap to a huge number.
        if (feedCode == food.feedCode && stockOf(food) != 0) --stockOf(food);
    }
}

}  // namespace

bool CLayerZhsDevelop::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "knight/zhs/zhsdevelop.xml", .animLayer = "LayerZhsDevelop", .tagBase = kTagBase, .menuZ = 3});
    bindButtons();
    kCard.prepare(*this);
    startBlinking(*widget(this, kPickHint));
    // The kind indexes both arrays, so kFoods has to keep the order of kMushroomFigures.
    for (std::size_t kind = 0; kind < kMushroomKinds; ++kind) {
        loopEffect(kMushroomFigures[kind], {.at = kFoods[kind].at, .z = 2, .movement = kMushroomMovement});
    }
    Refresh();
    return true;
}

void CLayerZhsDevelop::bindButtons() {
    bindCloseButton(this, kBackButton);
    // The captured reference outlives the loop because kFoods lasts as long as the program.
    for (const Food& food : kFoods) onTap(widget<MenuItem>(this, food.button), [this, &food] { feed(food.feedCode); });
    bindButton(this, kUseAllButton, [this] { feed(kFeedEverything); });
    bindButton(this, kMushroomScreenButton,
               [this] { mushrooms().setScreen(addChild(CLayerMushroom::create(), kChildScreenZ)); });
    onTap(widget<MenuItem>(this, kPickButton),
          [this] { addChild(CLayerSummonList::create(CLayerSummonList::Mode::Development), kChildScreenZ); });
}

void CLayerZhsDevelop::Refresh() {
    for (const Food& food : kFoods) setNumberText(this, food.countLabel, stockOf(food));
    // The two buttons take turns: feeding everything while any kind is left, the way to the
    // mushroom screen when the stock is empty.
    const bool hasFood = isInStock(kFeedEverything);
    showWidget(this, kUseAllButton, hasFood);
    showWidget(this, kMushroomScreenButton, !hasFood);
}

void CLayerZhsDevelop::refreshSummon(std::size_t index) {
    const std::vector<Summmon>& beasts = g_pMyInfo->beasts.list;
    if (index >= beasts.size()) return;
    kCard.show(*this, beasts[index]);
    stopBlinking(*widget(this, kPickHint), 0);
    hideWidget(this, kNoBeastMarker);
    // Stored only after the range check, so an ignored index leaves the former choice in place.
    m_beastIndex = index;
}

void CLayerZhsDevelop::refreshAnimLayer() {
    LayerDlg::refreshAnimLayer();
    Refresh();
}

// The mushrooms are the screen's only animations.
void CLayerZhsDevelop::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (CAnim::isComplete(type)) anim->play(kMushroomMovement, CAnim::kLoop);
}

void CLayerZhsDevelop::feed(std::uint8_t feedCode) {
    const std::vector<Summmon>& beasts = g_pMyInfo->beasts.list;
    // The index is checked again, as the list may have shrunk since refreshSummon.
    if (!m_beastIndex || *m_beastIndex >= beasts.size() || !isInStock(feedCode)) return;
    g_pNetMsgHandler->SendMsg(feedBeastRequest(beasts[*m_beastIndex].id, feedCode));
}

void CLayerZhsDevelop::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::FeedBeast:
            // A reply that was cut short changes neither stock nor beast.
            if (const auto reply = readBeastFed(packet)) onFed(*reply);
            break;
        case msg::MushroomStock: Refresh(); break;
        default: break;
    }
}

// The reply names the beast by id, so the experience reaches the right one even if another was
// chosen in the meantime. It is the new total and replaces the old one: 1920 makes a beast of type
// 0 level 3.
void CLayerZhsDevelop::onFed(const BeastFed& reply) {
    takeFromStock(reply.feedCode);
    for (Summmon& beast : g_pMyInfo->beasts.list) {
        if (beast.id != reply.beastId) continue;
        beast.exp = reply.exp;
        beast.level = beastLevel(beast);
    }
    // Follows the loop so that the card shows the new level and experience.
    if (m_beastIndex) refreshSummon(*m_beastIndex);
    Refresh();
}

}  // namespace kavo
