/*
 * Turns rewards into text for the item detail, the tip after use and the captions of the gift-pack
 * grid. Each builder first looks in kMoneyWords and otherwise asks rewardName for a table name.
 * The kinds the two cover do not overlap, so a reward adds at most one piece. Pieces are cut one
 * by one, and the two joined texts are cut once more as a whole.
 */
#include "roster/items/RewardTexts.h"

#include "core/data/TextConversion.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/UnitTables.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

struct MoneyWords {
    RewardKind kind;
    std::string_view lineKey;
    std::string_view tipKey;
};

// A kind listed here must not also get a case in rewardName, or its words would appear twice.
constexpr MoneyWords kMoneyWords[] = {
    {RewardKind::Gold, "mail_item_jinbi", "msg_itembag_jinbi"},
    {RewardKind::Crystals, "mail_item_shuijing", "msg_itembag_shuijing"},
    {RewardKind::Stamina, "mail_item_tili", "msg_itembag_tili"},
    {RewardKind::Souls, "mail_item_hun", "msg_itembag_hun"},
};

// In bytes, cut between characters.
constexpr std::size_t kPieceLimit = 199;
constexpr std::size_t kLinesLimit = 499;
constexpr std::size_t kTipLimit = 199;

// With three-byte characters a limit of 199 keeps 66 of them, 198 bytes.
std::string cut(const std::string& text, std::size_t limit) {
    return std::string(utf8Prefix(text, limit));
}

const MoneyWords* moneyWordsOf(const mailType& reward) {
    return findRow(kMoneyWords, &MoneyWords::kind, reward.kind);
}

std::optional<std::string> nameIn(const auto* row) {
    return row ? std::optional(row->name) : std::nullopt;
}

}  // namespace

// Relies on the order of ItemKind: whatever comes after Material counts as a pack, so a new kind's
// place in the enum matters.
bool isPack(const ccItemClass& item) {
    return item.kind > ItemKind::Material;
}

std::vector<mailType> contentsOf(const ccItemClass& pack) {
    return stringToMailType(pack.contents, pack.kind == ItemKind::RandomPack ? 4 : 3);
}

std::optional<std::string> rewardName(const mailType& reward) {
    switch (reward.kind) {
        case RewardKind::Unit: return nameIn(GetUnitInfoByid(reward.id));
        case RewardKind::Weapon: return nameIn(GetWeaponCellByid(reward.id));
        // If several rows share the id, the last one gives the name.
        case RewardKind::Fragment: return nameIn(findLastRow(g_vunitfragment, &unitfragment::id, reward.id));
        case RewardKind::Item: return nameIn(GetItemBagsCellByid(reward.id));
        case RewardKind::Stone: return nameIn(GetStoneByid(static_cast<int>(reward.id)));
        default: return std::nullopt;
    }
}

std::string rewardLines(const std::vector<mailType>& rewards) {
    std::string lines;
    for (const mailType& reward : rewards) {
        if (const MoneyWords* money = moneyWordsOf(reward))
            lines += cut(formatKey(money->lineKey, reward.id, reward.count), kPieceLimit);
        if (const auto name = rewardName(reward))
            lines += cut(formatKey("mail_item_zhanhun", *name, reward.count), kPieceLimit);
    }
    // Three pieces of 199 bytes make 597, so the third would lose at least its last 98.
    return cut(lines, kLinesLimit);
}

std::string receivedTip(const std::vector<mailType>& rewards) {
    std::string tip = getStringByName("msg_itembag_succeed1");
    for (const mailType& reward : rewards) {
        if (const MoneyWords* money = moneyWordsOf(reward)) tip += cut(getStringByName(money->tipKey), kPieceLimit);
        if (const auto name = rewardName(reward)) tip += cut(formatKey("msg_itembag_other", *name), kPieceLimit);
    }
    // The opening words count towards the limit too, so long ones leave less room for the rewards.
    return cut(tip, kTipLimit);
}

std::string rewardCaption(const mailType& reward) {
    // Money and named rewards use different keys because the first value put into the text is a
    // number for one and a name for the other.
    if (moneyWordsOf(reward)) return cut(formatKey("shenmiShop_2", reward.id, reward.count), kPieceLimit);
    const auto name = rewardName(reward);
    return name ? cut(formatKey("shenmiShop_1", *name, reward.count), kPieceLimit) : "";
}

}  // namespace kavo
