/*
 * Switches between two lists: the rewards for each arena rank, filled at once from g_pGameInfo,
 * and the top ten, filled when the ranking reply arrives. That reply also brings the player's own
 * value and the time left, which RacePanel counts down. A press on a player's check button starts
 * a lineup request, and its answer reaches RacePanel because PaserMsg passes on each message that
 * is not the ranking.
 */
#include "shop/events/races/CLayerArenaBonus.h"

#include "core/data/CGameInfo.h"
#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "shop/events/EventMessages.h"
#include "shop/rewards/RewardSlots.h"
#include "shop/vip/VipProgress.h"
#include "social/PlayerPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// The order handed to shownRewards. Its length is also the number of slots a row allows, so a new
// kind added here widens the row as well.
constexpr ShownReward::Kind kRewardOrder[]{ShownReward::kGold, ShownReward::kCrystals, ShownReward::kWeapon,
                                           ShownReward::kUnit, ShownReward::kStamina};
// Places that no reward takes show an empty slot, up to this many; a reward of every kind takes one more.
constexpr std::size_t kFramedSlots = 4;

struct RankLook {
    std::string_view row;
    std::string_view mark;
};

constexpr RankLook kMedalLooks[]{{"pvp/social_pvp_top_1st.png", "pvp/social_pvp_1st.png"},
                                 {"pvp/social_pvp_top_2nd.png", "pvp/social_pvp_2nd.png"},
                                 {"pvp/social_pvp_top_3rd.png", "pvp/social_pvp_3rd.png"}};
// For the places after the medals. This mark carries no place of its own, so makePlayerRow writes
// the number over it.
constexpr RankLook kPlainLook{"pvp/social_pvp_top_normal.png", "pvp/social_pvp_normal.png"};

// The top ten's head icons and their Team buttons take touches only within these.
constexpr Rect kHeadTouchArea = ActivityPanel::rowTouchArea({20, 303, 440, 369});
constexpr Rect kCheckTouchArea = ActivityPanel::rowTouchArea({25, 289, 440, 333});
constexpr int kHeadMenuPriority = 1;

void addRank(NodePtr row, std::string_view digits, int rank, Point at) {
    addAt(row, CNumber::create(digits, TextAlignment::Center), {.at = at})->setNumber(rank);
}

Ref<Sprite> makeRewardRow(const BonusDetail& gift, Node* screen) {
    Ref<Sprite> row = makeRow("bonus/map_packs_jingji_top10_bg.png");
    addRank(row, "bonus/map_packs_%d.png", static_cast<int>(gift.id), {55, 114});

    // The frames below use the same firstSlot and pitch, which keeps them in line with the
    // rewards.
    const SlotRow slots{.detailsOn = screen,
                        .firstSlot = {60, 62},
                        .pitch = 100,
                        .slots = std::size(kRewardOrder),
                        .captionDrop = 48,
                        .captionStyle = {.size = 14, .color = kCaptionYellow, .box = {90, 24}, .font = kSystemFont},
                        .weaponPicture = WeaponPicture::TableId};
    // Goes on from the slot that addRewardSlots returns. After two rewards it starts at slot 2 and
    // puts frames at x 260 and 360; after four or five it adds none.
    for (auto slot = addRewardSlots(row, shownRewards(gift, kRewardOrder), slots); slot < kFramedSlots; ++slot) {
        const Point at = slots.firstSlot + Point(slots.pitch * static_cast<float>(slot), 0);
        addSprite(row, "map/mapquest/map_bg2.png", {.at = at, .scale = 37.0f / 48});
    }
    return row;
}

Ref<Sprite> makePlayerRow(const PvPRank& player, int index) {
    // The index counts from 0, so 0 to 2 take a medal look and index 3 is the first plain row,
    // numbered 4. The check also guards the lookup in kMedalLooks.
    const bool hasMedal = index < std::ssize(kMedalLooks);
    const RankLook& look = hasMedal ? kMedalLooks[index] : kPlainLook;
    Ref<Sprite> row = makeRow(look.row, {10, 0});
    // A menu item that does nothing, in a menu of its own.
    Menu* head = addMenu(row, 0, kHeadMenuPriority);
    head->SetTouchRect(kHeadTouchArea);
    addAt(head, MenuItem::createWithImages(Sprite::createOrBlank(headIconPicture(player.headIcon))), corner(18, 18));
    addSprite(row, "changeIcon/interface_up_head2.png", corner(14, 14));
    addSprite(row, look.mark, corner(-10, 53));
    if (!hasMedal) addRank(row, "pvp/social_pvp_normal_%d.png", index + 1, {25, 85});

    const auto addText = [&row](std::string_view text, Size box, Point at, Color color = kWhite) {
        addLabel(row, text, {.size = 18, .color = color, .box = box, .align = TextAlignment::Left, .font = kSystemFont},
                 {.at = at});
    };
    addText(player.name, {140, 22}, {184, 88});
    addText(formatText("Lv %d", ExpToLevel(player.exp)), {80, 20}, {380, 88}, kGold);
    addText(std::to_string(player.value), {80, 20}, {270, 42});
    addSprite(row, vipLevelPicture(player.vipLevel), {.at = {300, 88}});
    return row;
}

}  // namespace

bool CLayerArenaBonus::init() {
    buildPanel("bonus/arenabonus.xml");
    bindButton(
        this, kTopTenButton, [this] { showTopTen(true); }, sound::kCancel);
    bindButton(
        this, kRewardsButton, [this] { showTopTen(false); }, sound::kCancel);
    // The panel opens on the rewards, which need no reply from the server.
    showTopTen(false);
    refreshList();
    boxLabel(kOwnValue, 80, TextAlignment::Left);
    for (const Tag label : {kDays, kHours, kMinutes}) boxLabel(label, 24);
    // Nothing is known of the time left until the ranking arrives, so neither the figures nor a
    // mark may show yet.
    hideCountdown();
    sendRequest(msg::ArenaGiftRanking);
    return true;
}

// Each view hides its own button and shows the one that leads to the other, so exactly one of the
// two buttons is visible.
void CLayerArenaBonus::showTopTen(bool shown) {
    for (const Tag tag : {kTopTenButton, kRewardList}) showWidget(this, tag, !shown);
    for (const Tag tag : {kRewardsButton, kTopTenList, kTopTenHeading}) showWidget(this, tag, shown);
}

void CLayerArenaBonus::refreshList() {
    fillList(widget<TableView>(this, kRewardList), g_pGameInfo->gifts.of(GiftKind::Arena),
             [this](const BonusDetail& gift) { return makeRewardRow(gift, this); });
}

void CLayerArenaBonus::refreshRank(const std::vector<PvPRank>& topTen) {
    fillList(widget<TableView>(this, kTopTenList), topTen, [this](const PvPRank& player, int index) {
        Ref<Sprite> row = makePlayerRow(player, index);
        // A second menu beside that of the head icon, because each has its own touch area.
        Menu* check = addMenu(row);
        check->SetTouchRect(kCheckTouchArea);
        addButton(check, "pvp/social_pvp_button_check.png", corner(300, 30),
                  [this, name = player.name] { requestLineup(name); });
        return row;
    });
}

void CLayerArenaBonus::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // The base class handles the lineup answers. Without this call a press on the check button
    // would show nothing.
    if (packet.id() != msg::ArenaGiftRanking) return RacePanel::PaserMsg(packet, main, sub);
    const ArenaRanking ranking = readArenaRanking(packet);
    setNumberText(this, kOwnValue, ranking.ownValue);
    refreshRank(ranking.topTen);
    // Also replaces the hidden state from init: with seconds left the figures appear, with 0 the
    // ended mark does.
    startCountdown(ranking.secondsLeft);
}

}  // namespace kavo
