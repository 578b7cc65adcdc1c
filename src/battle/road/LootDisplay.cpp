/*
 * Takes a piece of loot from its discovery to the return to the road. callback_playerGetLootBegin
 * chooses the picture, present lets it hover, and flyGold or flyItem then launches
 * callback_playerGetLoot, which runs two action chains side by side. The picture's chain delivers
 * the gold or the icon; the banner's chain ends the whole display through
 * callback_playerGetLootEnd. Loot without a picture goes straight to that end. One picture, one
 * banner and one pending gold sum serve all loot, so a display should end before the next begins.
 */
#include "battle/road/LootDisplay.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/display/Gauges.h"
#include "battle/display/StatusDisplay.h"
#include "battle/road/LootStrip.h"
#include "battle/road/RoadEvents.h"
#include "battle/rules/CSkillSystem.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr Point kGoldIconPos = GetScreenPos(5, 4, 24, 21);
constexpr Point kHoverPos = GetScreenPos(356, 231, 44, 47);
constexpr Point kHoverSwing{0, 20};
constexpr int kSparkleZ = 21;

}  // namespace

void LootDisplay::build() {
    buildTopBar();
    for (std::size_t group = 0; group < kLootGroups; ++group) buildEntry(static_cast<LootGroup>(group));

    // Above the rest of the layer, some of which is built later.
    Node& hud = layer(BattleLayer::Hud);
    m_picture = addAt(hud, Sprite::create(), {.at = kHoverPos, .z = 1});
    m_picture->setVisible(false);
    m_banner = addSprite(hud, "combat/battle_get.png", {.at = GetScreenPos(323, 205, 112, 48), .z = 1});
    m_banner->setVisible(false);
}

void LootDisplay::buildTopBar() {
    Node& hud = layer(BattleLayer::Hud);
    addSprite(hud, "combat/battle_get_bg.png", {.at = GetScreenPos(0, 0, 480, 37)});
    addSprite(hud, "combat/battle_obtain_props_gold.png", {.at = kGoldIconPos});
    m_pGoldNumber = addAt(hud, CNumber::create(CNumber::Style::Score), {.at = GetScreenPos(38, 8, 1, 15)});
    m_pGoldEffect = screen().initEffectbyName("jiesuan_eft", kGoldIconPos, kSparkleZ);
    m_pLootStrip = hud.addChild(makeRef<LootStrip>());
    m_pLootStripEffect = screen().initEffectbyName("jiesuan_eft", GetScreenPos(LootStrip::kFirstPlace), kSparkleZ);
}

// The entry is laid out for the top left place of the grid and stays hidden; addToGroup shifts it
// as a whole when its group first gets something.
void LootDisplay::buildEntry(LootGroup group) {
    constexpr std::array kNames{"combat/battle_get_fightingspirit.png", "combat/battle_get_medicinalliquid.png",
                                "combat/battle_get_weapon.png", "combat/battle_get_skillsstone.png"};
    const auto index = static_cast<std::size_t>(group);
    Node* entry = m_pLootEntry[index] = m_entries->addChild(Node::create());
    entry->setVisible(false);
    addSprite(entry, generalLook(group).picture, {.at = GetScreenPos(115, 226, 44, 47)});
    addSprite(entry, kNames[index], {.at = GetScreenPos(163, 226, 66, 23)});
    addSprite(entry, "combat/battle_get_x.png", {.at = GetScreenPos(165, 259, 14, 17)});
    m_pLootEntryCount[index] =
        addAt(entry, CNumber::create(CNumber::Style::SmallYellow), {.at = GetScreenPos(183, 259, 43, 14)});
}

void LootDisplay::callback_playerGetLootBegin(lootinfo loot) {
    const int amount = bounded(loot.value);
    if (loot.kind == LootKind::Gold) {
        // Gold is only set aside here; flyGold's arrival moves it to the counter.
        callback_playerGetMoney(amount, false);
        present("combat/battle_obtain_e.png", [this] { flyGold(); });
    } else if (const std::optional<LootLook> look = lookOf(loot)) {
        // For units and equipment the value is an id, not a quantity, so they count as one, as do
        // mushrooms.
        const int count = loot.kind == LootKind::SkillStone ? amount : 1;
        // The look is copied into the callback, which runs after this function has returned.
        present(look->picture, [this, look = *look, count] { flyItem(look, count); });
    } else {
        // Action points have no picture and are credited at once. Kinds that nothing here knows
        // also pass through this branch, so that the walk goes on.
        if (loot.kind == LootKind::ActionPoints) part<Gauges>().addActionPoints(amount);
        callback_playerGetLootEnd();
    }
}

void LootDisplay::present(std::string_view picture, std::function<void()> onFlight) {
    m_picture->setPicture(picture);
    // The last flight left this same sprite hidden, shrunk to 0.55 and at its destination, so
    // scale, position and opacity are reset. The hover then takes 0.1 + 0.25 + 0.5 + 0.25 = 1.1
    // seconds before the flight starts.
    m_picture->setScale(1);
    m_picture->setPosition(kHoverPos);
    m_picture->setOpacity(0);
    m_picture->setVisible(true);
    m_picture->runAction(act::sequence({act::fadeIn(0.1f), act::moveTo(0.25f, kHoverPos - kHoverSwing),
                                        act::moveTo(0.5f, kHoverPos + kHoverSwing), act::moveTo(0.25f, kHoverPos),
                                        act::call(std::move(onFlight))}));
}

void LootDisplay::flyGold() {
    // The exchange empties the pending sum as it is paid out, so the next gold starts from zero
    // and nothing is counted twice.
    callback_playerGetLoot(kGoldIconPos, [this] { callback_playerGetMoney(std::exchange(m_pendingGold, 0), true); });
}

void LootDisplay::flyItem(const LootLook& look, int count) {
    // The group's count rises at take-off, the strip gains its icon only on landing. Until then
    // nextPlace does not change, so flight, sparkle and icon agree on the place.
    addToGroup(look.group, count);
    m_pLootStripEffect->setPosition(m_pLootStrip->nextPlace());
    callback_playerGetLoot(m_pLootStrip->nextPlace(), [this, icon = look.icon] { callback_playerGetLootTips(icon); });
}

void LootDisplay::callback_playerGetLootTips(const std::string& icon) {
    m_pLootStrip->add(icon);
    m_pLootStripEffect->showOnce();
}

void LootDisplay::callback_playerGetLoot(Point destination, std::function<void()> onArrival) {
    // Every flight bends as if it were bound for the gold icon.
    constexpr Point kSpan = kGoldIconPos - kHoverPos;
    // The negative shares of the height bend the path away from the gold icon's height before it
    // turns towards the destination.
    constexpr Point kFirstControl = kHoverPos + Point(0.25f * kSpan.x, -0.2f * kSpan.y);
    constexpr Point kSecondControl = kHoverPos + Point(0.8f * kSpan.x, -0.5f * kSpan.y);
    m_picture->runAction(act::sequence({
        act::spawn({act::bezierTo(1, kFirstControl, kSecondControl, destination), act::scaleTo(1, 0.55f)}),
        act::hide(),
        act::call(std::move(onArrival)),
        act::call([] { playSound(sound::kRun); }),
    }));

    // The banner takes 0.1 + 0.2 + 0.7 + 0.1 = 1.1 seconds against 1 second of flight, so the loot
    // has landed before the display ends.
    m_banner->setScale(2);
    m_banner->setOpacity(0);
    m_banner->setVisible(true);
    m_banner->runAction(act::sequence({act::fadeIn(0.1f), act::scaleTo(0.2f, 1), act::delay(0.7f), act::fadeOut(0.1f),
                                       act::hide(), act::call([this] { callback_playerGetLootEnd(); })}));
}

// The entries fill a grid of two by two in the order in which their groups are first obtained.
void LootDisplay::addToGroup(LootGroup group, int count) {
    const auto index = static_cast<std::size_t>(group);
    if (Node& entry = *m_pLootEntry[index]; !entry.isVisible()) {
        // The entry itself is still hidden, so the number of visible ones is its place. The third
        // group gets place 2, which is column 0 and row 1, at (0, -76); the fourth goes to (140,
        // -76).
        const auto place = std::ranges::count_if(m_pLootEntry, &Node::isVisible);
        entry.setPosition({140 * (place % 2), -76 * (place / 2)});
        entry.setVisible(true);
    }
    CNumber& number = *m_pLootEntryCount[index];
    // The count is kept nowhere but in the number widget. The sum is formed as an Amount and
    // bounded turns it back into an int.
    number.setNumber(bounded(Amount{number.getNumber()} + count));
}

void LootDisplay::callback_playerGetLootEnd() {
    part<RoadEvents>().combat2move();
    g_pSkillSystem->ClearSkillInfo();
    part<StatusDisplay>().refreshPlayerStatus();
}

void LootDisplay::callback_playerGetMoney(int amount, bool show) {
    if (show) {
        addGold(amount);
        m_pGoldEffect->showOnce();
    } else {
        m_pendingGold = bounded(Amount{m_pendingGold} + amount);
    }
}

void LootDisplay::addGold(int amount) {
    m_pGoldNumber->setNumber(bounded(Amount{gold()} + amount));
}

// The counter is the only store of the gold. Gold still in flight is not included.
int LootDisplay::gold() const {
    return m_pGoldNumber->getNumber();
}

}  // namespace kavo
