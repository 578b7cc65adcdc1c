/*
 * Builds display texts from the reward strings of the limited events. Both bandText and
 * rechargeGiftText parse a string with stringToMailType and choose the wording by reward kind. The
 * first returns one string of limited length, the second a list of pieces for rich text. A reward
 * without a known wording or name adds nothing.
 */
#include "shop/events/EventTexts.h"

#include "core/data/TextConversion.h"
#include "core/data/tables/RewardTables.h"
#include "main/SoulRewardInfo.h"
#include "roster/items/RewardTexts.h"
#include "shop/events/EventMessages.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

using Pieces = std::vector<std::string>;

// In bytes, cut between characters: what each described reward keeps, and what a band's or a pack's whole
// description keeps.
constexpr std::size_t kLongestPiece = 199;
constexpr std::size_t kLongestDescription = 399;

std::string cut(std::string_view text, std::size_t bytes) {
    return std::string(utf8Prefix(text, bytes));
}

// The pieces, each cut, joined as far as they fit.
template <class Describe>
std::string describeAll(std::string text, const std::vector<mailType>& items, Describe describe) {
    // Each piece is cut before it is joined, then the whole is cut again. A header of 30 bytes and
    // three pieces of 150 make 480, of which at most 399 remain.
    for (const mailType& item : items) text += cut(describe(item), kLongestPiece);
    return cut(text, kLongestDescription);
}

// The kinds in the switch have fixed texts without an amount; the others are worded around the
// reward's name, or give an empty string if it has none.
std::string bandReward(const mailType& reward) {
    switch (reward.kind) {
        case RewardKind::Gold: return getStringByName("msg_timesoul_reward2");
        case RewardKind::Crystals: return getStringByName("msg_timesoul_reward3");
        case RewardKind::Stamina: return getStringByName("msg_timesoul_reward4");
        case RewardKind::Souls: return getStringByName("msg_timesoul_reward6");
        case RewardKind::SkillStones: return getStringByName("msg_timesoul_reward7");
        default: break;
    }
    const auto name = rewardName(reward);
    return name ? formatKey("msg_timesoul_reward1", *name) : "";
}

// Both id and count go into the texts of the first four kinds, while a named reward uses its name
// in place of the id.
std::string packContent(const mailType& content) {
    switch (content.kind) {
        case RewardKind::Gold: return formatKey("mail_item_jinbi1", content.id, content.count);
        case RewardKind::Crystals: return formatKey("mail_item_shuijing1", content.id, content.count);
        case RewardKind::Stamina: return formatKey("mail_item_tili1", content.id, content.count);
        case RewardKind::Souls: return formatKey("mail_item_hun1", content.id, content.count);
        default: break;
    }
    const auto name = rewardName(content);
    return name ? formatKey("mail_item_zhanhun1", *name, content.count) : "";
}

// The contents form one piece, so the limit of 399 bytes applies to them alone and not to the name
// or the two fixed texts.
Pieces packPieces(const ccItemClass& pack) {
    return {pack.name, getStringByName("msg_recharge_info3"), describeAll({}, contentsOf(pack), packContent),
            getStringByName("msg_recharge_info4")};
}

Pieces amountLine(const std::string& name, std::uint32_t amount) {
    return {name, std::to_string(amount), "\n"};
}

// Gold, crystals and stamina carry their amount in id, whereas units, weapons and fragments use id
// for the thing itself and count for the amount. An item is described only if it is a pack; souls,
// skill stones and other kinds give no pieces.
Pieces rewardPieces(const mailType& reward) {
    switch (reward.kind) {
        case RewardKind::Gold: return amountLine(getStringByName("msg_recharge_info9"), reward.id);
        case RewardKind::Crystals: return amountLine(getStringByName("msg_recharge_info10"), reward.id);
        case RewardKind::Stamina: return amountLine(getStringByName("msg_recharge_info11"), reward.id);
        case RewardKind::Unit:
        case RewardKind::Weapon:
        case RewardKind::Fragment:
            if (const auto name = rewardName(reward)) return amountLine(*name, reward.count);
            break;
        case RewardKind::Item:
            if (const ccItemClass* pack = GetItemBagsCellByid(reward.id)) return packPieces(*pack);
            break;
        default: break;
    }
    return {};
}

}  // namespace

std::string_view shortDate(std::string_view date) {
    // In a date written as YYYY-MM-DD HH:MM:SS, 16 bytes end just after the minutes. The result is
    // a view, so the text behind it must outlive it.
    return utf8Prefix(date, 16);
}

std::string bandText(const NewSoulRewardInfo& band, std::uint32_t previousLowestRank) {
    // Bands that end at ranks 1, 3 and 10 are headed 1, 2 to 3 and 4 to 10. The caller passes the
    // end of the band before, so bands have to be taken in rising order.
    std::string header = band.lowestRank == 1
                             ? formatKey("msg_timesoul_reward8", 1)
                             : formatKey("msg_timesoul_reward9", previousLowestRank + 1, band.lowestRank);
    return describeAll(cut(header, kLongestPiece), stringToMailType(band.rewards), bandReward);
}

std::vector<std::string> rechargeGiftText(const std::vector<timelimit_Activity>& steps) {
    if (steps.empty()) return {};
    // The dates come from the first step alone and stand for the whole event.
    Pieces text{std::string(shortDate(steps.front().text1)), getStringByName("msg_recharge_info7"),
                std::string(shortDate(steps.front().text2)), "\n"};
    const auto append = [&text](const Pieces& more) { text.insert(text.end(), more.begin(), more.end()); };
    // Steps keep the order of the reply: first the amount to recharge, then the pieces of its
    // rewards.
    for (const timelimit_Activity& step : steps) {
        append(
            {getStringByName("msg_recharge_info1"), std::to_string(step.value), getStringByName("msg_recharge_info2")});
        for (const mailType& reward : stringToMailType(step.rewards)) append(rewardPieces(reward));
    }
    text.push_back(getStringByName("msg_recharge_info5"));
    return text;
}

}  // namespace kavo
