// Other players: mail, chat, friends, achievements, the arena and the stronghold contest.
#include <algorithm>

#include "base/Clock.h"
#include "core/data/CGameInfo.h"
#include "core/data/KeyFinder.h"
#include "core/data/MostOwned.h"
#include "core/data/ccMailContainer.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/RewardTables.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/NewMail.h"
#include "main/hub/Hub.h"
#include "main/lobby/CLayerLobby2.h"
#include "roster/RosterMessages.h"
#include "scene/Scene.h"
#include "social/FriendMessages.h"
#include "social/achievements/AchievementBook.h"
#include "social/chat/CLayerChat.h"
#include "social/chat/CLayerShowDlg.h"
#include "social/contest/CLayerMainNotice.h"
#include "ui/circlescene.h"

namespace kavo::hub {
namespace {

// The reply is the complete mailbox, so the old mails go first. The new-mail state is refreshed
// once, after the last mail is in.
void onMailList(CStateMain&, Packet& packet) {
    g_pMailContainer->clearAll();
    for (ccMailInstance& mail : packet.readList(packet.readU32(), readMail)) g_pMailContainer->addMail(std::move(mail));
    refreshNewMail();
}

// Adds to the mailbox without clearing it, unlike onMailList.
void onNewMail(CStateMain&, Packet& packet) {
    g_pMailContainer->addMail(readMail(packet));
    refreshNewMail();
}

// The text must hold a link, the line must be on the link channel, and the player must have sent
// it. Failing one of these is enough for no tip.
bool isOwnLink(const ChatInfo& line) {
    return linkKindOf(line.text) && line.channel == kChannelLink && isOwnLine(line);
}

// An open panel redraws its content; without one, the main frame signals new chat instead. The
// panel is not handed the line: the packet is read here just to find out whether the player's own
// link has gone out.
void onChat(CStateMain& state, Packet& packet) {
    if (CLayerChat* panel = state.chatPanel()) {
        panel->refreshChatContent();
    } else {
        state.frame().StartNewChat(true);
    }
    if (isOwnLink(readChatLine(packet))) showTip("dlg_dlgshow_res0");
}

void onOfflineChat(CStateMain& state, Packet& packet) {
    // A leading zero means there is nothing to announce. Otherwise the frame signals new chat even
    // when the panel is open, which onChat does not do.
    if (packet.readU16() == 0) return;
    if (CLayerChat* panel = state.chatPanel()) panel->refreshChatContent();
    state.frame().StartNewChat(true);
}

void GetShowWeaponInfo(CStateMain& state, Packet& packet) {
    // The dialog may be gone by the time the reply comes, so it is tested before each use. The
    // failure tip is shown either way.
    CLayerShowDlg* dialog = state.showDialog();
    if (!succeeded(packet)) {
        showTip("zhuangbeishibai");
        if (dialog) dialog->OnCloseClick();
        return;
    }
    WeaponCell row;
    // The first four bytes are stepped over. The reads that follow must keep this order, since
    // each one starts where the last one ended.
    packet.skip(4) >> row.id >> row.initStrengthen >> row.initStage >> row.baseAttr;
    if (dialog) dialog->ShowWeaponInfo(row);
}

// Without an open dialog a successful reply is dropped unread. The circle comes down in every
// case.
void GetUnitInfo(CStateMain& state, Packet& packet) {
    circlescene::hidecircle();
    if (!succeeded(packet)) {
        showTip("zhanshishibai");
    } else if (CLayerShowDlg* dialog = state.showDialog()) {
        dialog->ShowUnitInfo(packet.read<ObjectUnitInfo>());
    }
}

// Removes each entry with this name and does nothing when there is none, so callers need not look
// first.
void removeByName(std::vector<friendcell>& players, const std::string& name) {
    std::erase_if(players, [&](const friendcell& player) { return player.name == name; });
}

// Safe to repeat for one player: a name already among the friends is not added again. The request
// is removed even when the friend was already known or the list is full.
void befriend(const friendcell& player) {
    std::vector<friendcell>& friends = g_pMyInfo->friends;
    if (!findRow(friends, &friendcell::name, player.name) && hasRoom(friends.size())) friends.push_back(player);
    removeByName(g_pMyInfo->friendRequests, player.name);
}

// Zero seconds stand for no gift. The count in onFriendList and the decrement in onFriendRemoved
// both use this test, so they agree on what a waiting gift is.
bool hasGift(const friendcell& player) {
    return player.giftSeconds != 0;
}

void onFriendList(CStateMain&, Packet& packet) {
    FriendListReply reply = readFriendList(packet, wallclock::seconds());
    CMyInfo& me = *g_pMyInfo;
    me.staminaTakesLeft = reply.staminaTakesLeft;
    me.friends = std::move(reply.friends);
    me.friendRequests = std::move(reply.requests);
    // Counted from me.friends, because the list in the reply has been moved away by now. Friends
    // with giftSeconds of 0, 40 and 900 give 2.
    me.pendingStaminaGifts = static_cast<std::uint32_t>(std::ranges::count_if(me.friends, hasGift));
}

// The friend's details follow the name and the result in the same packet, so they are read just
// for the two results that make a friend. befriend then drops the request itself; a request that
// is gone is removed without adding anyone.
void onRequestAnswered(CStateMain&, Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    if (result == kAccepted || result == kAcceptedByOther) befriend(readNewFriend(packet, name));
    if (result == kRequestGone) removeByName(g_pMyInfo->friendRequests, name);
}

void onFriendAdded(CStateMain&, Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    switch (result) {
        case kRequestSent: showTip("talkaddfriend"); break;
        case kAlreadyFriends: showTip("talkalreadyfriend"); break;
        // The other player had become a friend by this request, so the rest of the packet is read
        // as in onRequestAnswered.
        case kNowFriends: befriend(readNewFriend(packet, name)); break;
        default: break;
    }
}

void onFriendRemoved(CStateMain&, Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    if (result != kFriendRemoved && result != kRemovedByOther) return;
    CMyInfo& me = *g_pMyInfo;
    // The lookup has to come before removeByName, which would leave the pointer dangling and take
    // away the record that tells whether a gift was waiting.
    const friendcell* player = findRow(me.friends, &friendcell::name, name);
    // The test for more than zero keeps the count from running below zero if it no longer matches
    // the list.
    if (result == kFriendRemoved && player && hasGift(*player) && me.pendingStaminaGifts > 0) --me.pendingStaminaGifts;
    removeByName(me.friends, name);
    removeByName(me.friendRequests, name);
}

void onAchievements(CStateMain&, Packet& packet) {
    // One byte is stepped over, and the next is the count, so a message carries at most 255
    // definitions.
    const auto more = packet.readList(packet.skip(1).readU8(), [](Packet& in) {
        achievementInfo entry;
        in >> entry.id >> entry.category >> entry.name >> entry.description >> entry.points >> entry.rewards;
        return entry;
    });
    // The screen asks again when it opens before the first list has come, so a definition may come twice.
    std::vector<achievementInfo>& known = g_pMyInfo->achievements;
    // The index saves a search through the whole list for each entry, and is told how many rows
    // may be added.
    KeyFinder byId(known, &achievementInfo::id, more.size());
    for (const achievementInfo& entry : more) {
        if (achievementInfo* held = byId.find(entry.id)) {
            *held = entry;
        } else if (hasRoom(known.size())) {
            known.push_back(entry);
            // New rows must be indexed at once so that a repeat within the same message is found.
            // With nothing known and ids 4, 7, 4 arriving, the third entry overwrites the first
            // instead of becoming a third row.
            byId.indexNewRows();
        }
    }
}

// Both collected results carry the new totals, gold first and then crystals. Separate statements
// keep the reads in that order. Other results leave the balances alone.
void onAchievementClaimed(CStateMain&, Packet& packet) {
    const auto result = packet.skip(2).read<ClaimAchievementResult>();
    if (result != ClaimAchievementResult::Collected && result != ClaimAchievementResult::CollectedQuietly) return;
    setGold(packet.readU32());
    setCrystals(packet.readU32());
}

void onAchievementPoints(CStateMain& state, Packet& packet) {
    packet >> g_pMyInfo->achievementPoints;
    // Any value but zero means ready. It must be stored before setQuestNew below, which takes the
    // lobby's marker from this field.
    g_pMyInfo->achievementReady = packet.readU32() != 0;
    state.frame().ShowAchievePoint(g_pMyInfo->achievementPoints);
    if (auto* lobby = state.screen<CLayerLobby2>()) lobby->setQuestNew();
}

void onArenaAward(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const std::size_t index = packet.readU8();
    // The index comes from the packet, so it is checked before use: with five awards, 0 to 4 pass
    // and 5 is ignored.
    if (index >= g_vaward.size()) return;
    const AwardData& award = g_vaward[index];
    if (award.kind == AwardData::Kind::Gold) {
        // The gold here is an amount to add, not a total as in most handlers: 1000 held and an
        // award of 250 give 1250.
        setGold(g_pMyInfo->gold + award.amount);
    } else if (award.kind == AwardData::Kind::Unit) {
        const auto unit = packet.read<ObjectUnitInfo>();
        // The unit in the reply is stored right away, and the server is also asked for it by uid.
        g_pNetMsgHandler->SendMsg(unitUpdateRequest(unit.uid));
        g_pMyInfo->ChangeObjectUnitInfo(unit);
    }
}

void onArenaLineup(CStateMain&, Packet& packet) {
    circlescene::hidecircle();
    // The new lineup is not in this reply. The whole unit list is asked for instead, and
    // onUnitList recalculates the lineup after its last chunk.
    if (succeeded(packet)) sendRequest(msg::UnitList);
}

void onContestNotes(CStateMain&, Packet& packet) {
    g_pGameInfo->contestNotes = packet.readList(packet.readU32(), [](Packet& in) {
        // Braces evaluate their items from left to right, so the two strings and the number are
        // read in packet order. Function arguments would give no such promise.
        return noteinfo{in.readString(), in.readString(), in.readU32()};
    });
    // One unseen note is enough to raise the flag. It is not lowered here when all have been seen.
    if (findRow(g_pGameInfo->contestNotes, &noteinfo::seen, 0)) g_bNewBattleInfo = true;
}

void onContestNotice(CStateMain& state, Packet& packet) {
    packet.readString();  // a player's name, which the notice does not show
    const std::uint32_t figure = packet.readU32();
    const std::uint32_t cityId = packet.readU32();
    Scene& scene = *state.scene();
    // A notice still on the scene is reused and gets the new details, so a second message does not
    // stack another over it. The tag set below is what lets the next message find it.
    auto* notice = scene.getChildByTag<CLayerMainNotice>(CLayerMainNotice::kSceneTag);
    if (!notice) notice = scene.addChild(CLayerMainNotice::create());
    if (!notice) return;
    notice->setTag(CLayerMainNotice::kSceneTag);
    notice->SetDetail(figure, cityId);
}

constexpr Route kRoutes[] = {
    {msg::MailList, onMailList},
    {msg::NewMail, onNewMail},
    {msg::Chat, onChat},
    {msg::OfflineChat, onOfflineChat},
    {msg::LinkedWeapon, GetShowWeaponInfo},
    {msg::LinkedUnit, GetUnitInfo},
    {msg::FriendList, onFriendList},
    {msg::AcceptFriend, onRequestAnswered},
    {msg::AddFriend, onFriendAdded},
    {msg::RemoveFriend, onFriendRemoved},
    {msg::Achievements, onAchievements},
    {msg::ClaimAchievement, onAchievementClaimed},
    {msg::AchievementPoints, onAchievementPoints},
    {msg::ArenaAward, onArenaAward},
    {msg::ArenaLineup, onArenaLineup},
    {msg::ContestNotes, onContestNotes},
    {msg::ContestNotice, onContestNotice},
};

}  // namespace

Routes socialRoutes() {
    return kRoutes;
}

}  // namespace kavo::hub
