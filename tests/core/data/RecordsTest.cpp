// The price table, the mail store and the small records that the models hold.
#include <gmock/gmock.h>

#include "core/data/CGameInfo.h"
#include "core/data/ccMailContainer.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "core/net/PlayerMessages.h"
#include "equipment/serverWeaponInfo.h"
#include "main/CPartnerInfo.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// updatePrices merges into the table: Stamina goes from 2 to 3 while SoulSlots, absent from the
// reply, keeps its 50.
TEST(Prices, ALaterReplyReplacesOnlyTheTypesItCarries) {
    CGameInfo game;
    game.updatePrices({{PriceType::Stamina, 2}, {PriceType::SoulSlots, 50}});
    Packet reply = Packet(msg::Prices).writeU8(200).writeU8(43).writeU32(3).writeU8(1);
    game.updatePrices(readPrices(reply.rewind()));

    EXPECT_EQ(game.priceOf(PriceType::Stamina), 3U);
    EXPECT_TRUE(game.GetPriceByType(PriceType::Stamina)->inCrystals);
    EXPECT_EQ(game.priceOf(PriceType::SoulSlots), 50U);
    // The second argument is the answer for a type that has no price yet.
    EXPECT_EQ(game.priceOf(PriceType::DragonCoin, 9), 9U);
}

TEST(Mails, AMailSentAgainReplacesTheOldOneAndComesLast) {
    ccMailContainer box;
    box.addMail({.id = 1, .read = true});
    box.addMail({.id = 2, .read = true});
    // Both mails start as read, so the unread state at the end can come only from the pushed one.
    EXPECT_FALSE(box.hasUnread());

    Packet push(msg::NewMail);
    push.writeU32(1).writeU8(0).writeString("today").writeString("Gift").writeString("For you");
    // One reward follows: kind 2, which is a unit, then its id and its amount.
    push.writeU8(1).writeU8(2).writeU32(10009).writeU32(3);
    box.addMail(readMail(push.rewind()));

    EXPECT_THAT(box.mails(), ElementsAre(Field(&ccMailInstance::id, 2), Field(&ccMailInstance::body, "For you")));
    EXPECT_THAT(box.findMailById(1)->rewards, ElementsAre(mailType{RewardKind::Unit, 10009, 3}));
    EXPECT_TRUE(box.hasUnread());
}

TEST(Mails, AListTakesThePlaceOfTheBoxAndKeepsAMailListedTwiceWhereItComesLast) {
    ccMailContainer box;
    box.addMail({.id = 9});
    // Mail 9 goes because the list replaces the box. Mail 2 is listed twice; the later entry wins
    // and stands at the later place, which gives 1, 3, 2, 4.
    box.replaceAll({{.id = 1}, {.id = 2, .summary = "old"}, {.id = 3}, {.id = 2, .summary = "new"}, {.id = 4}});
    EXPECT_THAT(box.mails(), ElementsAre(Field(&ccMailInstance::id, 1), Field(&ccMailInstance::id, 3),
                                         Field(&ccMailInstance::summary, "new"), Field(&ccMailInstance::id, 4)));
    box.replaceAll({});
    EXPECT_EQ(box.getCount(), 0u);
}

TEST(RewardTexts, KeepOnlyRewardsWithTheExpectedNumberOfFields) {
    // Entries end at semicolons. The empty one and "0,0" are dropped for their field count, while
    // "2,abc,1x" has three fields and stays: a number is read up to the first character that is no
    // digit, so abc gives 0 and 1x gives 1.
    EXPECT_THAT(stringToMailType("0,0,100;;6,2001,3;0,0;2,abc,1x;"),
                ElementsAre(mailType{RewardKind::Gold, 0, 100}, mailType{RewardKind::Item, 2001, 3},
                            mailType{RewardKind::Unit, 0, 1}));
    EXPECT_THAT(stringToMailType("5,301,10,1"), IsEmpty());
    // The caller must name the field count when it is not three; the fourth field does not appear
    // in the result.
    EXPECT_THAT(stringToMailType("5,301,10,1", 4), ElementsAre(mailType{RewardKind::Fragment, 301, 10}));
    EXPECT_THAT(stringToMailType(""), IsEmpty());
}

TEST(Weapons, ReachAStageAtItsThreshold) {
    // A threshold belongs to the stage it opens: 5999 is still stage 1 and 6000 is stage 2. The
    // largest possible value stays at stage 4.
    for (const auto& [exp, stage] : {std::pair{0U, 0}, {5999U, 1}, {6000U, 2}, {~0U, 4}}) {
        EXPECT_EQ(weaponStageByExp(exp), stage) << exp;
    }
}

TEST(Partners, AreWrittenAfterTheirIdAndReadWithoutIt) {
    CPartnerInfo sent;
    sent.entries = {{3, 0x0102}};
    Packet packet(msg::Partners);
    sent.write(packet);
    const auto body = packet.bytes().subspan(Packet::kHeaderSize);
    // Two leading bytes, the entry count as four bytes, then the key 3 and 0x0102 with its lowest
    // byte first.
    EXPECT_THAT(std::vector(body.begin(), body.end()), ElementsAre(1, 150, 1, 0, 0, 0, 3, 2, 1, 0, 0));

    CPartnerInfo received;
    // read expects to start at the count, so the caller skips the two leading bytes.
    received.read(packet.rewind().skip(2));
    EXPECT_EQ(received.entries, sent.entries);
}

}  // namespace
}  // namespace kavo::test
