// A server may push the same kind of message without end: notices, mails with ever new ids, chunks of a list that
// never ends. Each kind must leave at most one screen open and a model no larger than a real player's, keep every
// frame short and the memory in bounds, and leave a game that still takes touches.
#include <ctime>
#include <functional>

#include "core/CSingleton.h"
#include "core/data/CBag.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/MostOwned.h"
#include "core/data/ccItemBags.h"
#include "core/data/ccMailContainer.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerMail.h"
#include "roster/team/CLayerSouls.h"
#include "scene/Scene.h"
#include "server/player/Pushes.h"
#include "social/FriendMessages.h"
#include "social/LayerSheJiao.h"
#include "social/achievements/LayerAchievement.h"
#include "social/chat/CLayerChat.h"
#include "social/contest/CLayerMainNotice.h"
#include "social/friends/LayerFriendList.h"
#include "support/HostileServer.h"
#include "support/LongRun.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/Lists.h"
#include "ui/overlays/BusyCircle.h"
#include "world/map/CLayerMap.h"

namespace kavo::test {
namespace {

using hostile::AllocationWatch;

// Far more than anyone could ask for, and more than any list may hold: pushes of each kind in `./check`, and in
// `./check --long`.
int pushCount() {
    return isLongRun() ? 20'000 : static_cast<int>(kMostOwned) + 500;
}

// Ids that no account of the practice server holds.
constexpr std::uint32_t kFreshIds = 700'000;
constexpr std::uint32_t kCity = 2001;
constexpr int kAchievementButton = 17;
constexpr int kDetailBackButton = 7030;
constexpr int kNoticeCloseButton = 2;
constexpr int kMailList = 62001;
constexpr int kMailCloseButton = 62010;
// The messages that one frame brings: as many as a server could pile up while a phone is busy.
constexpr int kBurst = 2000;

Packet contestNotice(int index) {
    return Packet(msg::ContestNotice).writeString("Rival").writeU32(index).writeU32(kCity);
}

ccMailInstance mailNumbered(int index) {
    return {.id = kFreshIds + static_cast<std::uint32_t>(index),
            .date = "2024-05-15",
            .summary = "Mail " + std::to_string(index),
            .body = "More of the same.",
            .rewards = {{RewardKind::Gold, 10, 1}}};
}

Packet newMail(int index) {
    Packet packet(msg::NewMail);
    server::writeMail(packet, mailNumbered(index));
    return packet;
}

// As many mails as one list holds, each time the same.
Packet fullMailList(int) {
    constexpr std::uint32_t kMails = 1700;
    Packet packet = Packet(msg::MailList).writeU32(kMails);
    for (std::uint32_t mail = 0; mail < kMails; ++mail) {
        packet.writeU32(kFreshIds + mail).writeU8(0).writeString("").writeString("").writeString("").writeU8(0);
    }
    return packet;
}

serverWeaponInfo weaponNumbered(int index) {
    serverWeaponInfo weapon;
    weapon.itemId = kFreshIds + static_cast<std::uint32_t>(index);
    return weapon;
}

Packet changedWeapon(int index) {
    Packet packet(msg::WeaponChanged);
    server::writeWeapon(packet.writeU8(0), weaponNumbered(index));
    return packet;
}

// A chunk that neither starts the list again nor ends it.
Packet weaponChunk(int index) {
    constexpr int kPerChunk = 50;
    Packet packet = Packet(msg::WeaponList).writeU8(0).writeU32(kPerChunk);
    for (int item = 0; item < kPerChunk; ++item) server::writeWeapon(packet, weaponNumbered(index * kPerChunk + item));
    return packet;
}

Packet unitChunk(int index) {
    constexpr int kPerChunk = 100;
    Packet packet = Packet(msg::UnitList).writeU8(0).writeU32(kPerChunk);
    for (int item = 0; item < kPerChunk; ++item) {
        ObjectUnitInfo unit;
        unit.uid = kFreshIds + static_cast<std::uint32_t>(index * kPerChunk + item);
        unit.teamSlot = static_cast<std::uint32_t>(item % 5);
        packet << unit;
    }
    return packet;
}

Packet firstHero(int index) {
    ObjectUnitInfo unit;
    unit.uid = kFreshIds + static_cast<std::uint32_t>(index);
    return Packet(msg::ChooseFirstHero).writeU8(0) << unit;
}

Packet changedFragment(int index) {
    return Packet(msg::FragmentChanged).writeU8(0).writeU32(kFreshIds + index).writeU32(1);
}

Packet changedItem(int index) {
    return Packet(msg::ItemChanged).writeU8(0).writeU32(kFreshIds + index).writeU32(1).writeU32(1);
}

Packet changedItemCount(int index) {
    return Packet(msg::ItemCountChanged).writeU32(kFreshIds + index).writeU32(1);
}

Packet divinedStone(int index) {
    constexpr std::uint8_t kHpStone = 6;
    Packet packet = Packet(msg::Divine).writeU8(0).writeU8(0).writeU8(1).writeU8(kHpStone).writeU8(1);
    return packet.writeU32(kFreshIds + index).writeU32(g_pMyInfo->gold);
}

// Each ends the list, so that an open achievement screen asks for the states again.
Packet achievements(int index) {
    constexpr int kPerMessage = 10;
    constexpr std::uint8_t kLastChunk = 1;
    Packet packet = Packet(msg::Achievements).writeU8(kLastChunk).writeU8(kPerMessage);
    for (int entry = 0; entry < kPerMessage; ++entry) {
        packet.writeU16(index * kPerMessage + entry).writeU8(1).writeString("Feat").writeString("Do it again.");
        packet.writeU8(5).writeU32(0).writeU32(0).writeU32(0);
    }
    return packet;
}

// As many states as a message holds, of achievements that are held and of others, and between them rewards collected.
Packet achievementReplies(int index) {
    if (index % 2 != 0) {
        Packet claim = Packet(msg::ClaimAchievement).writeU16(index % 1000).writeU8(2);
        return claim.writeU32(g_pMyInfo->gold).writeU32(g_pMyInfo->crystals);
    }
    constexpr int kPerMessage = 5000;
    Packet packet = Packet(msg::AchievementStates).writeU16(kPerMessage);
    for (int entry = 0; entry < kPerMessage; ++entry) packet.writeU16(entry).writeU8(255).writeU8(index % 4 / 2);
    return packet;
}

// Story results of stages that no map holds, ten new ones each time.
Packet mapResults(int index) {
    constexpr int kPerMessage = 10;
    constexpr std::uint32_t kStages = 900'000;
    Packet packet = Packet(msg::MapResults).writeU16(kPerMessage);
    for (int entry = 0; entry < kPerMessage; ++entry) {
        packet.writeU32(50'000 + static_cast<std::uint32_t>(index * kPerMessage + entry) % kStages).writeU8(1);
    }
    return packet;
}

// Each a player who was not a friend before.
Packet newFriend(int index) {
    Packet packet = Packet(msg::AddFriend).writeString("Stranger " + std::to_string(index)).writeU8(kNowFriends);
    return packet.writeU8(1).writeU8(0).writeU32(0).writeU32(0).writeString("");
}

Packet chatLine(int index) {
    return Packet(msg::Chat)
        .writeU8(0)
        .writeString("Line " + std::to_string(index))
        .writeString("Rival")
        .writeU8(1)
        .writeU8(0)
        .writeU32(0)
        .writeU32(0);
}

Packet boardNotice(int index) {
    return Packet(msg::NoticeBoard).writeU8(index % 2).writeU32(1).writeU32(index).writeString("Hear ye");
}

class PushPileTest;

template <int button>
void openFromLobby(PushPileTest& test);
void openLineup(PushPileTest& test);
void openFriends(PushPileTest& test);
void openMailbox(PushPileTest& test);
void openChat(PushPileTest& test);
void openHeroDetail(PushPileTest& test);

struct PileCase {
    const char* name;
    Packet (*push)(int index);
    // What the client keeps of the pushes, and the most that it may keep.
    std::size_t (*held)();
    std::size_t most;
    // Opens a screen that shows them before they come; null for none.
    void (*openScreen)(PushPileTest& test) = nullptr;
    // Of a screen that covers the main bar.
    int backButton = 0;
    // How many come in one frame: a burst, or fewer of the messages that are whole chunks.
    int perFrame = kBurst;
    // The nodes that the open screen shows for each record.
    std::size_t nodesPerRecord = 20;
};

constexpr int kChunksPerFrame = 200;

void PrintTo(const PileCase& kind, std::ostream* out) {
    *out << kind.name;
}

std::size_t heldWeapons() {
    return g_pMyInfo->weapons.size();
}

std::size_t heldUnits() {
    return g_pMyInfo->units.size();
}

std::size_t heldItems() {
    return g_pItemBag->items().size();
}

std::size_t heldItemCounts() {
    std::size_t held = 0;
    for (int index = 0; index < pushCount(); ++index) {
        if (CSingleton<CBag>::getInstance()->getItemCount(kFreshIds + index) != 0) ++held;
    }
    return held;
}

std::size_t heldAchievements() {
    return g_pMyInfo->achievements.size();
}

std::size_t openNotices() {
    const auto& children = mainState()->scene()->getChildren();
    return static_cast<std::size_t>(std::ranges::count_if(
        children, [](const Ref<Node>& child) { return dynamic_cast<CLayerMainNotice*>(child.get()) != nullptr; }));
}

const PileCase kCases[] = {
    {"ContestNotice", contestNotice, openNotices, 1},
    {"NewMail", newMail, [] { return g_pMailContainer->getCount(); }, ccMailContainer::kMostMails},
    {"MailListInTheMailbox", fullMailList, [] { return g_pMailContainer->getCount(); }, ccMailContainer::kMostMails,
     openMailbox, kMailCloseButton, kChunksPerFrame},
    {"WeaponChanged", changedWeapon, heldWeapons, kMostOwned},
    {"WeaponChunk", weaponChunk, heldWeapons, kMostOwned},
    {"WeaponChunkInTheBag", weaponChunk, heldWeapons, kMostOwned, openFromLobby<CLayerLobby2::kEquipment>},
    {"WeaponChunkInAHerosDetail", weaponChunk, heldWeapons, kMostOwned, openHeroDetail, kDetailBackButton},
    {"UnitChunk", unitChunk, heldUnits, kMostOwned, nullptr, 0, kChunksPerFrame},
    {"UnitChunkInTheLineup", unitChunk, heldUnits, kMostOwned, openLineup, 0, kChunksPerFrame},
    {"FirstHero", firstHero, heldUnits, kMostOwned},
    {"FragmentChanged", changedFragment, [] { return g_pMyInfo->fragments.size(); }, kMostOwned},
    {"ItemChanged", changedItem, heldItems, kMostOwned},
    {"ItemChangedInTheBag", changedItem, heldItems, kMostOwned, openFromLobby<CLayerLobby2::kItemBag>},
    {"ItemCountChanged", changedItemCount, heldItemCounts, kMostOwned},
    {"DivinedStone", divinedStone, [] { return g_pMyInfo->stones.list.size(); }, kMostOwned},
    {"Achievements", achievements, heldAchievements, kMostOwned},
    {"AchievementsOnTheirScreen", achievements, heldAchievements, kMostOwned, openFromLobby<kAchievementButton>},
    {"MapResults", mapResults, [] { return g_pMyInfo->storyResults.size(); }, kMostOwned},
    {"NewFriend", newFriend, [] { return g_pMyInfo->friends.size(); }, kMostOwned},
    // A friend's row holds its buttons.
    {"NewFriendOnTheList", newFriend, [] { return g_pMyInfo->friends.size(); }, kMostOwned, openFriends,
     LayerFriendList::kBackButton, kBurst, 30},
    {"ChatInTheOpenPanel", chatLine, [] { return g_pGameInfo->chatLog.size(); }, CGameInfo::kChatLogLines, openChat,
     CLayerChat::kFootCollapseButton},
    {"NoticeBoard", boardNotice, [] { return g_pGameInfo->boardQueue.size(); }, CGameInfo::kMostWaitingNotices},
};

class PushPileTest : public MainTest {
protected:
    // Generous for a build with sanitizers; a runaway took tens of seconds.
    static constexpr double kLongestFrameSeconds = 5;

    // What one frame costs this thread, where the game runs: a busy machine stretches the time on the clock, not the
    // work done.
    static double secondsOfWork(const std::function<void()>& frame) {
        const auto now = [] {
            timespec spent{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
            return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
        };
        const double start = now();
        frame();
        return now() - start;
    }

    // Pushes `count` messages, `perFrame` in each frame, and gives the longest frame's work in seconds.
    double pushMany(Packet (*push)(int index), int count, int perFrame = kBurst) {
        double longest = 0;
        for (int index = 0; index < count;) {
            for (const int end = std::min(count, index + perFrame); index < end; ++index) server().push(push(index));
            longest = std::max(longest, secondsOfWork([this] { step(); }));
        }
        return longest;
    }

    void expectStillPlayable() {
        tapBar(LAYER_SHOP);
        waitUntil([&] { return state().currentTag() == LAYER_SHOP; });
    }
};

template <int button>
void openFromLobby(PushPileTest& test) {
    test.tap(kavo::test::button(button).in<CLayerLobby2>());
}

void openLineup(PushPileTest& test) {
    test.show(CLayerSouls::create(), 100);
}

void openFriends(PushPileTest& test) {
    test.tapBar(LAYER_SOCIAL);
    Node* entry = rowsOf(widget<TableView>(mainScreen<LayerSheJiao>(), LayerSheJiao::kEntryList))
                      ->GetItem(LayerSheJiao::kFriends);
    ASSERT_NE(entry, nullptr);
    test.tap(node(*entry));
    test.waitFor<LayerFriendList>();
}

void openMailbox(PushPileTest& test) {
    test.tap(button(CLayerLobby2::kMail).in<CLayerLobby2>());
}

void openChat(PushPileTest&) {
    EnterMainTest::state().ShowLayerChat();
}

void openHeroDetail(PushPileTest&) {
    ASSERT_TRUE(EnterMainTest::state().createDetail(DetailMode::Own));
    EnterMainTest::state().setDetail(*g_pMyInfo->unitInSlot(1));
    EnterMainTest::state().show();
}

class PushPileKindTest : public PushPileTest, public testing::WithParamInterface<PileCase> {};

TEST_P(PushPileKindTest, KeepsTheModelTheScreensAndTheFramesInBounds) {
    const PileCase& kind = GetParam();
    if (kind.openScreen) {
        kind.openScreen(*this);
        waitUntil([] { return BusyCircle::current() == nullptr; });
    }
    const std::size_t nodesBefore = Node::liveCount();
    const AllocationWatch watch;
    EXPECT_LT(pushMany(kind.push, pushCount(), kind.perFrame), kLongestFrameSeconds);
    EXPECT_GE(kind.held(), std::min<std::size_t>(kind.most, 2));
    EXPECT_LE(kind.held(), kind.most);
    EXPECT_LT(Node::liveCount(), nodesBefore + 500 + (kind.openScreen ? kind.nodesPerRecord * kind.most : 0));
    EXPECT_LT(watch.growth(), std::ptrdiff_t{64} << 20);
    if (openNotices() > 0) tap(button(kNoticeCloseButton).in<CLayerMainNotice>());
    if (kind.backButton != 0) {
        tap(button(kind.backButton));
        waitUntilGone(button(kind.backButton));
    }
    expectStillPlayable();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PushPileKindTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushPileTest, ALaterContestNoticeRewritesTheOpenOne) {
    for (const int figure : {41, 42, 42}) push(contestNotice(figure));
    EXPECT_EQ(openNotices(), 1u);
    EXPECT_TRUE(sees(text("42").in<CLayerMainNotice>()));
    EXPECT_FALSE(sees(text("41")));
    tap(button(kNoticeCloseButton).in<CLayerMainNotice>());
    waitUntilGone<CLayerMainNotice>();
    push(contestNotice(43));
    EXPECT_TRUE(sees(text("43").in<CLayerMainNotice>()));
}

// The screen finds each state's achievement at once and puts the lines in order once a frame, so that states and
// rewards sent without end keep the frames short.
TEST_F(PushPileTest, AchievementRepliesFloodingTheirScreenKeepTheFramesShort) {
    pushMany(achievements, static_cast<int>(kMostOwned) / 10);
    tap(button(kAchievementButton).in<CLayerLobby2>());
    waitUntil([] { return BusyCircle::current() == nullptr; });
    EXPECT_LT(pushMany(achievementReplies, kBurst, kChunksPerFrame), kLongestFrameSeconds);
    EXPECT_TRUE(sees<LayerAchievement>());
}

// The list is sorted and rebuilt once a frame however many mails the frame brings, and a full box takes no new ids.
TEST_F(PushPileTest, AnOpenMailboxListsAFloodOfMailOnce) {
    tap(button(CLayerLobby2::kMail).in<CLayerLobby2>());
    waitUntil([] { return BusyCircle::current() == nullptr; });
    EXPECT_LT(pushMany(newMail, isLongRun() ? 200'000 : 4'000), kLongestFrameSeconds);
    EXPECT_EQ(g_pMailContainer->getCount(), ccMailContainer::kMostMails);
    auto* mailbox = find<CLayerMail>();
    ASSERT_NE(mailbox, nullptr);
    EXPECT_EQ(rowsOf(widget<TableView>(mailbox, kMailList))->GetCounts(), ccMailContainer::kMostMails);
    // A mail that is held already still changes.
    ccMailInstance changed = mailNumbered(0);
    changed.read = true;
    Packet packet(msg::NewMail);
    server::writeMail(packet, changed);
    push(packet);
    ASSERT_NE(g_pMailContainer->findMailById(changed.id), nullptr);
    EXPECT_TRUE(g_pMailContainer->findMailById(changed.id)->read);
    tap(button(kMailCloseButton).in<CLayerMail>());
    waitUntilGone<CLayerMail>();
    expectStillPlayable();
}

// The open map redraws once a frame however many results the frame brings.
TEST_F(PushPileTest, AnOpenMapRedrawsOnceForRepeatedResults) {
    tapBar(LAYER_MAP);
    waitFor<CLayerMap>();
    waitUntil([] { return BusyCircle::current() == nullptr; });
    const std::vector<CMyInfo::mapres> held = g_pMyInfo->storyResults;
    Packet results(msg::MapResults);
    results.writeList<std::uint16_t>(
        held, [](Packet& out, const CMyInfo::mapres& result) { out.writeU32(result.mapId).writeU8(result.stars); });
    // A redraw for each of them took several times the limit.
    constexpr int kReplies = 4000;
    for (int reply = 0; reply < kReplies; ++reply) server().push(results);
    EXPECT_LT(secondsOfWork([this] { step(); }), kLongestFrameSeconds);
    EXPECT_EQ(g_pMyInfo->storyResults.size(), held.size());
    EXPECT_TRUE(sees<CLayerMap>());
    expectStillPlayable();
}

// A box as full as it may be redraws in a short frame, makes only the rows in view and still lists every mail,
// unread ones first.
TEST_F(PushPileTest, AFullMailboxRedrawsInAShortFrame) {
    const std::size_t nodesBefore = Node::liveCount();
    tap(button(CLayerLobby2::kMail).in<CLayerLobby2>());
    waitUntil([] { return BusyCircle::current() == nullptr; });
    pushMany(newMail, static_cast<int>(ccMailContainer::kMostMails));
    auto* mailbox = find<CLayerMail>();
    ASSERT_NE(mailbox, nullptr);
    EXPECT_EQ(rowsOf(widget<TableView>(mailbox, kMailList))->GetCounts(), ccMailContainer::kMostMails);
    EXPECT_LT(Node::liveCount(), nodesBefore + 2 * ccMailContainer::kMostMails);
    EXPECT_TRUE(sees(text("Mail 0").in<CLayerMail>()));

    ccMailInstance changed = mailNumbered(0);
    changed.read = true;
    Packet packet(msg::NewMail);
    server::writeMail(packet, changed);
    server().push(packet);
    EXPECT_LT(secondsOfWork([this] { step(); }), kLongestFrameSeconds);
    EXPECT_FALSE(sees(text("Mail 0").in<CLayerMail>())) << "a read mail follows the unread ones";
    EXPECT_TRUE(sees(text("Mail 1").in<CLayerMail>()));
    // Rows are made as they come into view.
    scrollTo(text("Mail 12").in<CLayerMail>());
    tap(button(kMailCloseButton).in<CLayerMail>());
    waitUntilGone<CLayerMail>();
}

}  // namespace
}  // namespace kavo::test
