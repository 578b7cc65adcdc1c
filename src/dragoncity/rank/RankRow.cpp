/*
 * Builds one row of the ranking list: ornament, head, VIP picture, info button, name, value and
 * rewards. The rewards have a function of their own, because the ranking window also uses it for
 * the player's own rank. The row's parts are placed by fixed offsets that fit its background
 * picture.
 */
#include "dragoncity/rank/RankRow.h"

#include "dragoncity/CDragonMain.h"
#include "shop/vip/VipProgress.h"
#include "social/PlayerPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/Format.h"
#include "ui/widgets/SpriteNums.h"

namespace kavo {
namespace {

// Names a reward by the bracket's field that holds its amount, so one loop can handle all kinds.
struct AwardKind {
    std::uint32_t RankBracket::*amount;
    std::string_view icon;
    bool showsAmount;
};

// The icons appear from left to right in this order.
constexpr AwardKind rankAwardName[] = {
    {&RankBracket::skillStones, "etc/map_packs_zaixianjiangli_jinengshi.png", true},
    {&RankBracket::gift, "system/mailreward/shop_icon_gift.png", false},
    {&RankBracket::gold, "etc/map_packs_libao_jinbi.png", true},
    {&RankBracket::crystals, "etc/map_packs_zaixianjiangli_shuijing.png", true},
};

constexpr Point kAnchorLeft{0, 0.5f};
constexpr Point kAnchorRight{1, 0.5f};

// Empty for a rank without a medal, which addOrnament() takes as the sign to write the number.
std::string_view medalOf(std::uint32_t rank) {
    switch (rank) {
        case 1: return "dragon/rankui/contest_rank_bg_gold.png";
        case 2: return "dragon/rankui/contest_rank_bg_silver.png";
        case 3: return "dragon/rankui/contest_rank_bg_copper.png";
        default: return {};
    }
}

void addOrnament(Node& row, std::uint32_t rank) {
    const std::string_view medal = medalOf(rank);
    Sprite* ornament =
        addSprite(row, medal.empty() ? "dragon/rankui/contest_rank_bg_iron.png" : medal, corner(0, 5, 1));
    // The medal pictures stand for ranks 1 to 3 by themselves. Any other rank gets the iron plate
    // with its number on it.
    if (!medal.empty()) return;
    addAt(ornament, SpriteNums::create(rank, "dragon/rankui/contest_rank_normal_%d.png", 28, 33), {.at = {28, 116}});
}

void addHead(Node& row, const RoleRankInfo& player) {
    const float middle = row.getContentSize().height / 2;
    addSprite(row, headIconPicture(player.headIcon), {.at = {22, middle + 16}, .anchor = kAnchorLeft});
    Sprite* frame =
        addSprite(row, "changeIcon/interface_up_head2.png", {.at = {18, middle + 18}, .anchor = kAnchorLeft});
    // The label is the frame's child, so its position counts from the frame's corner. Anchored on
    // the right, it grows to the left as the level gets longer.
    addLabel(frame, formatText("LV.%d", player.level), {.size = 16, .color = {255, 205, 18}, .font = kSystemFont},
             {.at = {84, 13}, .anchor = kAnchorRight});
}

void onChakanClick(const std::string& name) {
    if (!name.empty()) g_pDragonMain->lookAtPlayer(name);
}

}  // namespace

// Without a bracket nothing is added.
void addRankAwards(Node& parent, const RankBracket* bracket, Point first) {
    if (!bracket) return;
    Point at = first;
    for (const AwardKind& kind : rankAwardName) {
        const std::uint32_t amount = bracket->*kind.amount;
        // Skipped before the position moves on, so a missing reward leaves no gap. Starting at x =
        // 58 without skill stones, the gift stands at 58 and the gold at 134.
        if (amount == 0) continue;
        Sprite* icon = addSprite(parent, kind.icon, {.at = at});
        // Has to come before the next test, or the icon after one without a number would land on
        // top of it.
        at.x += 76;
        if (!kind.showsAmount) continue;
        addAt(icon, SpriteNums::create(amount, "combat/battle_pingji_%d.png", 18, 24),
              {.at = {74, 7}, .anchor = kAnchorRight, .scale = 0.5f});
    }
}

Ref<Node> makeRankRow(const RoleRankInfo& player, const RankBracket* bracket) {
    const Ref<Sprite> row = makeRow("dragon/rankui/contest_rank_bg_2.png", {-5, -2});
    addOrnament(*row, player.rank);
    addHead(*row, player);
    addSprite(row, vipLevelPicture(player.vip), {.at = {310, 122}});
    addButton(row, "friendlist/social_friend_info.png", {.at = {65, 28}},
              [name = player.name] { onChakanClick(name); });

    const TextStyle style{.size = 16, .font = kSystemFont};
    addLabel(row, player.name, style, {.at = {200, 123}});
    addLabel(row, std::to_string(player.value), style, {.at = {330, 98}, .anchor = kAnchorLeft});
    // Does nothing for a player outside the brackets, whose row is otherwise complete.
    addRankAwards(*row, bracket, {158, 50});
    return row;
}

}  // namespace kavo
